// The whole app on the real SDL backend, built through the host as host/main.cpp builds it: SDL's
// dummy video driver (unless the environment names another), a 720 × 1280
// window, the assets the build copied, its settings in a folder of its own.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>

#include "base/screen_id.hpp"
#include "engine/runtime.hpp"
#include "host/app_host.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "support/temp_dir.hpp"

namespace vantora {
struct AppState;
}

namespace vantora::bench {

inline constexpr int kWindowWidth = 720;
inline constexpr int kWindowHeight = 1280;

// Sets SDL's dummy drivers unless the environment already names drivers.
void useDummyDrivers();

class AppOnSdl {
public:
    struct Options {
        bool mute = true;
        // The file system of the settings file; null: the real one.
        platform::FileSystem* files = nullptr;
        // Builds the services the app gets from the backend's own (to put a
        // listener in front of one of them); null: the backend's.
        std::function<platform::Services(const platform::Services&, platform::SdlBackend&)>
            services;
    };

    AppOnSdl();
    explicit AppOnSdl(const Options& options);
    ~AppOnSdl();
    AppOnSdl(const AppOnSdl&) = delete;
    AppOnSdl& operator=(const AppOnSdl&) = delete;

    platform::SdlBackend& backend() { return *backend_; }
    platform::Runtime& runtime() { return hosted_->runtime(); }
    AppState& state();
    std::string logged() const { return logged_.str(); }

    // Frames one after another, not paced.
    void step(int frames);
    // Unpaced frames until `screen` shows; throws when it does not.
    void stepUntil(ScreenId screen, int frameLimit = 600);
    // Frames paced at 60 a second by the backend's own loop.
    void run(std::uint64_t frames, const std::function<void()>& afterFrame = {});

    // Rounds of `roundMinutes`, 30 s rests, started as a user starts them
    // (Space); the main screen must be showing.
    void startWorkout(int roundMinutes = 10, int rounds = 12);
    // Space held until the running timer stops.
    void pause();
    static void tap(SDL_Keycode key);
    static void press(SDL_Keycode key, bool down);

private:
    std::ostringstream logged_;
    host::AppHost host_{{.seed = 20270102, .logTo = &logged_}};  // the same shouts each run
    TempDir settingsDir_;
    std::unique_ptr<platform::SdlBackend> backend_;
    std::unique_ptr<host::HostedApp> hosted_;
};

}  // namespace vantora::bench
