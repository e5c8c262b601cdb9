// Vantora Workout Timer in the browser: builds the web backend, the app on
// it, and hands it to the page's animation frames. main() returns at once;
// everything here lives as long as the page.
#include <memory>
#include <optional>

#include "host/app_host.hpp"
#include "platform/web/web_backend.hpp"

namespace {

using namespace vantora;

// The folder part of the settings file's key in the browser's storage.
constexpr const char* kSettingsDirectory = "vantora";

const host::HostedApp* theApp = nullptr;

}  // namespace

// The name of the screen shown (read-only; the page's test hook), exported
// by the link's list of the program's entry points.
extern "C" const char* vnt_screen_name() {
    const std::optional<ScreenId> shown = theApp ? theApp->shownScreen() : std::nullopt;
    return shown ? screenName(*shown).data() : "";
}

int main() {
    static host::AppHost host;
    static platform::WebBackend backend(host.log());
    host.openSettings(kSettingsDirectory, backend.storage());
    static std::unique_ptr<host::HostedApp> hosted = host.start(backend);
    if (!hosted) return 1;
    theApp = hosted.get();
    backend.run(hosted->runtime());
    return 0;
}
