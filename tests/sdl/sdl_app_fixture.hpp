// The whole app on the real SDL backend (dummy drivers), its settings in a
// folder of its own and its clock moved by the test one frame before each
// frame; and SDL events pushed as a user's keys and window manager would.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/app.hpp"
#include "base/screen_id.hpp"
#include "engine/runtime.hpp"
#include "engine/settings_file.hpp"
#include "platform/posix/posix_file_system.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/services.hpp"
#include "sdl/sdl_test_support.hpp"
#include "util/random.hpp"

namespace vantora::sdltest {

// The clock the app reads; the test moves it.
class SteppedClock : public platform::Clock {
public:
    double nowMillis() override { return now; }
    double now = 1000;
};

inline void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

inline void pushKey(Uint32 type, SDL_Keycode code) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    push(event);
}

inline void tap(SDL_Keycode code) {
    pushKey(SDL_KEYDOWN, code);
    pushKey(SDL_KEYUP, code);
}

inline void pushWindowEvent(SDL_Window* window, Uint8 what, int w = 0, int h = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = what;
    event.window.data1 = w;
    event.window.data2 = h;
    push(event);
}

class AppOnSdlTest : public ::testing::Test {
protected:
    explicit AppOnSdlTest(double frameMs) : frameMs_(frameMs) {}

    // The backend on the build's assets, the app on it, started and run
    // through its start-up screen to the main screen's first frame.
    void startAppToMain() {
        backend_ = makeBackend(log_, testAssets(VANTORA_ASSET_DIR));
        ASSERT_NE(backend_, nullptr) << logged_.str();
        ini_ = std::make_unique<platform::SettingsFile>(settings_.path().string(),
                                                        platform::posixFileSystem(), log_);
        platform::Services base = backend_->services(*ini_, random_, log_);
        services_ = std::make_unique<platform::Services>(platform::Services{
            clock_, base.audio, base.renderer, base.display, base.urls, base.dialogs, base.device,
            base.ini, base.random, base.log, base.media, base.files});
        runtime_ = std::make_unique<platform::Runtime>(backend_->renderer(), backend_->display());
        app_ = std::make_unique<App>(*runtime_, *services_);
        app_->start();
        for (int i = 0; i < 120 && runtime_->currentScreen() != screenIndex(ScreenId::rmMain); ++i)
            runFrames(1);
        ASSERT_EQ(runtime_->currentScreen(), screenIndex(ScreenId::rmMain));
        runFrames(1);
    }

    void runFrames(int n) {
        for (int i = 0; i < n; ++i) {
            clock_.now += frameMs_;
            ASSERT_TRUE(backend_->step(*runtime_)) << "the app ended";
        }
    }

    SDL_Window* window() { return backend_->video().window(); }

    const double frameMs_;
    std::ostringstream logged_;
    platform::Log log_{logged_};
    std::unique_ptr<platform::SdlBackend> backend_;
    TempDir settings_;
    std::unique_ptr<platform::SettingsFile> ini_;
    platform::RandomSource random_;
    SteppedClock clock_;
    std::unique_ptr<platform::Services> services_;
    std::unique_ptr<platform::Runtime> runtime_;
    std::unique_ptr<App> app_;
};

}  // namespace vantora::sdltest
