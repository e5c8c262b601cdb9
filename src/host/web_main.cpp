// Vantora Workout Timer in the browser: builds the web backend and the
// services, starts the app and hands it to the page's animation frames.
// main() returns at once; everything here lives as long as the page.
#include <optional>

#include "base/screen_id.hpp"
#include "util/log.hpp"
#include "util/random.hpp"
#include "engine/runtime.hpp"
#include "engine/settings_file.hpp"
#include "platform/web/web_backend.hpp"
#include "app/app.hpp"

namespace {

using namespace vantora;

// The folder part of the settings file's key in localStorage.
constexpr const char* kSettingsDirectory = "vantora";

const platform::Runtime* theRuntime = nullptr;

}  // namespace

// The name of the screen shown (read-only; the page's test hook), exported
// by the link's list of the program's entry points.
extern "C" const char* vnt_screen_name() {
    if (theRuntime == nullptr) return "";
    const std::optional<ScreenId> shown = screenAt(theRuntime->currentScreen());
    return shown ? screenName(*shown).data() : "";
}

int main() {
    static platform::Log log;
    static platform::WebBackend backend(log);
    static platform::RandomSource random;
    random.seed(platform::freshSeed());
    static platform::SettingsFile ini(kSettingsDirectory, backend.storage(), log);
    static platform::Services services = backend.services(ini, random, log);
    static platform::Runtime runtime(backend.renderer(), backend.display());
    static App app(runtime, services);
    theRuntime = &runtime;
    app.start();
    backend.run(runtime);
    return 0;
}
