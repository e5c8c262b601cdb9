// What every program builds the app on, whatever its backend: the log, the
// random source seeded once, the settings file on the backend's file system,
// and then the app itself on the backend's services, started on its first
// screen. A program keeps only its own parts: its command line, its backend,
// and who calls the frames.
//
//     host::AppHost host;
//     MyBackend backend(host.log());
//     host.openSettings("vantora", backend.files());
//     std::unique_ptr<host::HostedApp> app = host.start(backend);
//     if (!app) return 1;
//     backend.run(app->runtime());
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/app.hpp"
#include "base/screen_id.hpp"
#include "engine/runtime.hpp"
#include "engine/settings_file.hpp"
#include "platform/services.hpp"
#include "util/log.hpp"
#include "util/random.hpp"

namespace vantora::host {

// The app on one backend's services, with the runtime that drives it. It
// holds references into the backend: declare it after the backend, so that
// it ends first.
class HostedApp {
public:
    HostedApp(const platform::Services& services, platform::Renderer& renderer,
              platform::Display& display);
    HostedApp(const HostedApp&) = delete;
    HostedApp& operator=(const HostedApp&) = delete;

    platform::Runtime& runtime() { return runtime_; }
    App& app() { return app_; }
    // The screen shown; none before the first frame.
    std::optional<ScreenId> shownScreen() const;

private:
    platform::Services services_;
    platform::Runtime runtime_;
    App app_;
};

class AppHost {
public:
    struct Options {
        std::optional<std::uint64_t> seed;  // none: a seed from the system
        std::ostream* logTo = nullptr;      // null: stderr
    };

    AppHost();
    explicit AppHost(const Options& options);
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    platform::Log& log() { return log_; }
    platform::RandomSource& random() { return random_; }

    // The settings file, `vnt.ini` in `directory` on `files`; once, before
    // start(). Nothing is read until the app opens it.
    platform::SettingsFile& openSettings(std::string directory, platform::FileSystem& files);
    // The settings file openSettings() made; throws std::logic_error before.
    platform::SettingsFile& settings();

    // The app on a backend's services (any backend with services(ini,
    // random, log), renderer() and display()), started on its first screen.
    // Null when its screens cannot be built, said on the log.
    template <class Backend>
    std::unique_ptr<HostedApp> start(Backend& backend) {
        return start(backend.services(settings(), random_, log_), backend.renderer(),
                     backend.display());
    }
    std::unique_ptr<HostedApp> start(const platform::Services& services,
                                     platform::Renderer& renderer, platform::Display& display);

private:
    platform::Log log_;
    platform::RandomSource random_;
    std::optional<platform::SettingsFile> settings_;
};

}  // namespace vantora::host
