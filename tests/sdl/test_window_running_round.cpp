// The window during a running round, on the real SDL backend (dummy video
// driver) with the app on top: F11, resizing to any shape, hiding and
// minimizing never disturb the round, whose remaining time keeps falling at
// exactly the clock's rate; every new shape is fitted without distortion;
// closing the window ends the app.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "base/app_state.hpp"
#include "base/screen_id.hpp"
#include "engine/runtime.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "sdl/sdl_app_fixture.hpp"
#include "workout/round_timer.hpp"

namespace {

namespace platform = vantora::platform;
namespace sdltest = vantora::sdltest;
using sdltest::pushWindowEvent;
using sdltest::tap;
using vantora::AppState;

// A frame of 1/64 s: exact in binary, so remaining times compare exactly.
constexpr double kFrameMs = 15.625;
constexpr double kFrameSeconds = kFrameMs / 1000;

class WindowDuringARound : public sdltest::AppOnSdlTest {
protected:
    WindowDuringARound() : AppOnSdlTest(kFrameMs) {}

    void SetUp() override {
        startAppToMain();
        startARound();
    }

    // A one-minute round set up, and Space pressed and let go, as a user
    // starts it.
    void startARound() {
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

    bool roundRuns() {
        const AppState& st = app_->state();
        return st.varTimerMode == "round" && st.varRoundTimerRunning == 1 &&
               runtime_->currentScreen() == vantora::screenIndex(vantora::ScreenId::rmMain) &&
               runtime_->count("objTimerRunningAnimation") == 1;
    }

    double remaining() const { return app_->state().varCurrentRoundTime; }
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
    ::testing::Values(Disturbance{"F11", [](SDL_Window*) { tap(SDLK_F11); }, true},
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
                      Disturbance{
                          "Minimized",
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
