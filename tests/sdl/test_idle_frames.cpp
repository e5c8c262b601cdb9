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
#include <memory>
#include <sstream>

#include "core/app_state.hpp"
#include "core/round_timer.hpp"
#include "platform/draw_list.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/dialog_overlay.hpp"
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

constexpr double kFrameMs = 1000.0 / 60;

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

void tap(SDL_Keycode code) {
    pushKey(SDL_KEYDOWN, code);
    pushKey(SDL_KEYUP, code);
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

class IdleFrames : public ::testing::Test {
protected:
    void SetUp() override {
        backend_ = sdltest::makeBackend(log_, sdltest::testAssets(VANTORA_ASSET_DIR));
        ASSERT_NE(backend_, nullptr) << logged_.str();
        ini_ = std::make_unique<platform::SettingsFile>(settings_.path().string(),
                                                        platform::posixFileSystem(), log_);
        platform::Services base = backend_->services(*ini_, random_, log_);
        services_ = std::make_unique<platform::Services>(
            platform::Services{clock_, base.audio, base.renderer, base.display, base.urls,
                               base.dialogs, base.device, base.ini, base.random, base.log});
        runtime_ = std::make_unique<platform::Runtime>(backend_->renderer(), backend_->display());
        app_ = std::make_unique<App>(*runtime_, *services_);
        app_->start();
        for (int i = 0; i < 120 && runtime_->currentScreen() != "rmMain"; ++i) runFrames(1);
        ASSERT_EQ(runtime_->currentScreen(), "rmMain");
        runFrames(1);  // the main screen's first frame
    }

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

    void runFrames(int n) {
        for (int i = 0; i < n; ++i) {
            clock_.now += kFrameMs;
            ASSERT_TRUE(backend_->step(*runtime_)) << "the app ended";
        }
    }

    std::uint64_t presented() const { return backend_->sdlRenderer().presentCount(); }
    platform::DrawList& frames() { return backend_->drawList(); }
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
