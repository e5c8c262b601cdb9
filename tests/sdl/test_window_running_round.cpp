// The window during a running round, on the real SDL backend (dummy video
// driver) with the app on top: F11, resizing to any shape, hiding and
// minimizing never disturb the round, whose remaining time keeps falling at
// exactly the clock's rate; every new shape is fitted without distortion;
// closing the window ends the app.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>

#include "core/app_state.hpp"
#include "core/round_timer.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/settings_file.hpp"
#include "sdl/sdl_test_support.hpp"
#include "shell/app.hpp"

namespace {

namespace platform = vantora::platform;
namespace sdltest = vantora::sdltest;
using vantora::App;
using vantora::AppState;

// A frame of 1/64 s: exact in binary, so remaining times compare exactly.
constexpr double kFrameMs = 15.625;
constexpr double kFrameSeconds = kFrameMs / 1000;

// The clock the app reads; the test moves it one frame before each frame.
class SteppedClock : public platform::Clock {
public:
    double nowMillis() override { return now; }
    double now = 1000;
};

void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

void pushKey(Uint32 type, SDL_Keycode code) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    push(event);
}

void pushWindowEvent(SDL_Window* window, Uint8 what, int w = 0, int h = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = what;
    event.window.data1 = w;
    event.window.data2 = h;
    push(event);
}

void tap(SDL_Keycode code) {
    pushKey(SDL_KEYDOWN, code);
    pushKey(SDL_KEYUP, code);
}

// The whole app on the SDL backend, its settings in a folder of its own.
class WindowDuringARound : public ::testing::Test {
protected:
    void SetUp() override {
        backend_ = sdltest::makeBackend(log_, sdltest::testAssets(VANTORA_ASSET_DIR));
        ASSERT_NE(backend_, nullptr) << logged_.str();
        ini_ = std::make_unique<platform::SettingsFile>(settings_.path().string(),
                                                        platform::posixFileSystem(), log_);
        platform::Services base = backend_->services(*ini_, random_, log_);
        services_ = std::make_unique<platform::Services>(platform::Services{
            clock_, base.audio, base.renderer, base.display, base.urls, base.dialogs,
            base.device, base.ini, base.random, base.log});
        runtime_ = std::make_unique<platform::Runtime>(backend_->renderer(), backend_->display());
        app_ = std::make_unique<App>(*runtime_, *services_);
        app_->start();
        startARound();
    }

    // Through start-up to the main screen, a one-minute round set up, and
    // Space pressed and let go, as a user starts it.
    void startARound() {
        for (int i = 0; i < 120 && runtime_->currentScreen() != "rmMain"; ++i) runFrames(1);
        ASSERT_EQ(runtime_->currentScreen(), "rmMain");
        AppState& st = app_->state();
        st.varRoundMinuteOnes = 1;
        st.varRestSecondTens = 3;
        st.varRoundQuantity = 2;
        st.varWorkoutId = 1;
        vantora::scrResetTimer(app_->context());
        tap(SDLK_SPACE);
        runFrames(2);
        ASSERT_TRUE(roundRuns());
    }

    void runFrames(int n) {
        for (int i = 0; i < n; ++i) {
            clock_.now += kFrameMs;
            ASSERT_TRUE(backend_->step(*runtime_)) << "the app ended";
        }
    }

    bool roundRuns() {
        const AppState& st = app_->state();
        return st.varTimerMode == "round" && st.varRoundTimerRunning == 1 &&
               runtime_->currentScreen() == "rmMain" &&
               runtime_->count("objTimerRunningAnimation") == 1;
    }

    double remaining() const { return app_->state().varCurrentRoundTime; }
    SDL_Window* window() { return backend_->video().window(); }

    std::ostringstream logged_;
    platform::Log log_{logged_};
    std::unique_ptr<platform::SdlBackend> backend_;
    sdltest::TempDir settings_;
    std::unique_ptr<platform::SettingsFile> ini_;
    platform::RandomSource random_;
    SteppedClock clock_;
    std::unique_ptr<platform::Services> services_;
    std::unique_ptr<platform::Runtime> runtime_;
    std::unique_ptr<App> app_;
};

struct Disturbance {
    const char* name;
    std::function<void(SDL_Window*)> act;
    bool fullscreenAfter = false;
};

void PrintTo(const Disturbance& item, std::ostream* out) { *out << item.name; }

class Disturbed : public WindowDuringARound, public ::testing::WithParamInterface<Disturbance> {};

TEST_P(Disturbed, TheRoundRunsOnAtTheClocksRateAndTheViewFitsUndistorted) {
    runFrames(10);
    const double before = remaining();
    GetParam().act(window());
    runFrames(60);
    EXPECT_DOUBLE_EQ(remaining(), before - 60 * kFrameSeconds);
    EXPECT_TRUE(roundRuns());
    EXPECT_EQ(backend_->video().fullscreen(), GetParam().fullscreenAfter);

    // The view fills the output it was fitted to, at one scale both ways:
    // its width at the scale of its height misses the output's width by
    // less than a pixel (the app rounds the view to whole units).
    const platform::Size output = backend_->sdlRenderer().sizePixels();
    const platform::View& view = runtime_->currentView();
    EXPECT_DOUBLE_EQ(view.port.w, output.w);
    EXPECT_DOUBLE_EQ(view.port.h, output.h);
    const double down = view.port.h / view.area.h;
    EXPECT_LT(std::fabs(view.area.w * down - view.port.w), 1.0)
        << view.area.w << " × " << view.area.h << " units on " << output.w << " × " << output.h;
}

INSTANTIATE_TEST_SUITE_P(
    Window, Disturbed,
    ::testing::Values(
        Disturbance{"F11", [](SDL_Window*) { tap(SDLK_F11); }, true},
        Disturbance{"F11Twice",
                    [](SDL_Window*) {
                        tap(SDLK_F11);
                        tap(SDLK_F11);
                    },
                    false},
        Disturbance{"Wide", [](SDL_Window* w) { SDL_SetWindowSize(w, 1600, 500); }},
        Disturbance{"Tall", [](SDL_Window* w) { SDL_SetWindowSize(w, 300, 1400); }},
        Disturbance{"Square", [](SDL_Window* w) { SDL_SetWindowSize(w, 100, 100); }},
        Disturbance{"SizeChangedByTheDesktop",
                    [](SDL_Window* w) {
                        pushWindowEvent(w, SDL_WINDOWEVENT_SIZE_CHANGED, 450, 800);
                    }},
        Disturbance{"Hidden", [](SDL_Window* w) { SDL_HideWindow(w); }},
        Disturbance{"Minimized",
                    [](SDL_Window* w) { pushWindowEvent(w, SDL_WINDOWEVENT_MINIMIZED); }},
        Disturbance{"MinimizedAndRestored",
                    [](SDL_Window* w) {
                        pushWindowEvent(w, SDL_WINDOWEVENT_MINIMIZED);
                        pushWindowEvent(w, SDL_WINDOWEVENT_RESTORED);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowDuringARound, ClosingTheWindowEndsTheAppBeforeAnotherFrame) {
    runFrames(10);
    const std::uint64_t frames = runtime_->frameNumber();
    pushWindowEvent(window(), SDL_WINDOWEVENT_CLOSE);
    clock_.now += kFrameMs;
    EXPECT_FALSE(backend_->step(*runtime_));
    EXPECT_TRUE(runtime_->ended());
    EXPECT_EQ(runtime_->frameNumber(), frames);
}

}  // namespace
