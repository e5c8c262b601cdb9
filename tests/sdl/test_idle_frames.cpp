// Frames that would look the same as the last one shown are not drawn or
// presented again, on the real SDL backend (dummy video driver) with the app
// on top: a paused workout presents nothing new, a running one presents
// every frame its clock or running indicator changes, and anything that
// changes the window's pixels outside the app's own drawing (a question
// opened or answered, the window exposed, resized or shown again) draws the
// next frame whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "base/app_state.hpp"
#include "engine/draw_list.hpp"
#include "engine/runtime.hpp"
#include "platform/sdl/dialog_overlay.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "sdl/sdl_app_fixture.hpp"
#include "workout/round_timer.hpp"

namespace {

namespace platform = vantora::platform;
namespace sdltest = vantora::sdltest;
using sdltest::pushKey;
using sdltest::pushWindowEvent;
using sdltest::tap;
using vantora::AppState;

constexpr double kFrameMs = 1000.0 / 60;

class IdleFrames : public sdltest::AppOnSdlTest {
protected:
    IdleFrames() : AppOnSdlTest(kFrameMs) {}

    void SetUp() override { startAppToMain(); }

    void startARound() {
        AppState& st = app_->state();
        st.varRoundMinuteOnes = 3;
        st.varRoundQuantity = 2;
        vantora::scrResetTimer(app_->context());
        tap(SDLK_SPACE);
        runFrames(2);
        ASSERT_EQ(st.varRoundTimerRunning, 1);
    }

    // Space held until the round stands still, as a user pauses it.
    void pauseTheRound() {
        pushKey(SDL_KEYDOWN, SDLK_SPACE);
        for (int i = 0; i < 200 && app_->state().varRoundTimerRunning != 0; ++i) runFrames(1);
        pushKey(SDL_KEYUP, SDLK_SPACE);
        runFrames(3);
        ASSERT_EQ(app_->state().varRoundTimerRunning, 0);
    }

    std::uint64_t presented() const { return backend_->sdlRenderer().presentCount(); }
    platform::DrawList& frames() { return backend_->drawList(); }
};

TEST_F(IdleFrames, APausedWorkoutPresentsNoNewFrame) {
    startARound();
    runFrames(30);
    pauseTheRound();
    const std::uint64_t before = presented();
    const std::uint64_t skippedBefore = frames().framesSkipped();
    const double remaining = app_->state().varCurrentRoundTime;
    runFrames(60);
    EXPECT_EQ(presented(), before);
    EXPECT_EQ(frames().framesSkipped(), skippedBefore + 60);
    EXPECT_EQ(app_->state().varCurrentRoundTime, remaining) << "the round stood still";
}

TEST_F(IdleFrames, ARunningWorkoutPresentsEveryFrameItsIndicatorOrClockChanges) {
    startARound();
    const std::uint64_t before = presented();
    const std::uint64_t drawnBefore = frames().framesDrawn();
    runFrames(60);
    // The running indicator takes a new look every 4 frames; the clock
    // changes once in a second as well, maybe in a frame of its own.
    EXPECT_GE(presented() - before, 15u);
    EXPECT_LE(presented() - before, 17u);
    EXPECT_EQ(presented() - before, frames().framesDrawn() - drawnBefore);
}

TEST_F(IdleFrames, AQuestionOpenedOrAnsweredOverAnIdleScreenIsDrawn) {
    const std::uint64_t idle = presented();
    runFrames(10);
    ASSERT_EQ(presented(), idle) << "the main screen stands still before the question";

    tap(SDLK_ESCAPE);  // on the main screen: "exit?"
    runFrames(1);
    ASSERT_TRUE(backend_->dialogs().showing());
    EXPECT_EQ(presented(), idle + 1) << "the question is drawn in the frame that asks it";
    runFrames(10);
    EXPECT_EQ(presented(), idle + 1) << "an open question that stands still is not drawn again";

    tap(SDLK_n);
    runFrames(1);
    EXPECT_FALSE(backend_->dialogs().showing());
    EXPECT_EQ(presented(), idle + 2) << "the frame without the question is drawn";
    runFrames(10);
    EXPECT_EQ(presented(), idle + 2);
}

struct WindowChange {
    const char* name;
    Uint8 event;
};

void PrintTo(const WindowChange& change, std::ostream* out) { *out << change.name; }

class WindowChanges : public IdleFrames, public ::testing::WithParamInterface<WindowChange> {};

TEST_P(WindowChanges, DrawTheNextFrameWhole) {
    runFrames(5);
    const std::uint64_t idle = presented();
    pushWindowEvent(window(), GetParam().event, 720, 1280);
    runFrames(1);
    EXPECT_EQ(presented(), idle + 1);
    runFrames(5);
    EXPECT_EQ(presented(), idle + 1);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowChanges,
                         ::testing::Values(WindowChange{"Exposed", SDL_WINDOWEVENT_EXPOSED},
                                           WindowChange{"Shown", SDL_WINDOWEVENT_SHOWN},
                                           WindowChange{"Restored", SDL_WINDOWEVENT_RESTORED},
                                           WindowChange{"Maximized", SDL_WINDOWEVENT_MAXIMIZED},
                                           WindowChange{"SizeChanged",
                                                        SDL_WINDOWEVENT_SIZE_CHANGED}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IdleFrames, AHiddenWindowIsDrawnWholeWhenItIsShownAgain) {
    runFrames(5);
    pushWindowEvent(window(), SDL_WINDOWEVENT_HIDDEN);
    runFrames(5);
    const std::uint64_t hidden = presented();
    pushWindowEvent(window(), SDL_WINDOWEVENT_SHOWN);
    runFrames(1);
    EXPECT_EQ(presented(), hidden + 1);
}

}  // namespace
