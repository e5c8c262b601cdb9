// The exit question as the desktop and the browser show it (the shared
// dialog overlay): it holds the screen, so nothing of the main screen under
// it reacts to a touch or the wheel; and on the main screen the back key
// never stops a running workout, however the main screen was reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/timer_state.hpp"
#include "shell/back_button.hpp"
#include "support/test_app.hpp"
#include "support/workout_setup.hpp"

namespace vantora {
namespace {

using platform::headless::Questions;
using testing::TestApp;

class ExitQuestion : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        app.runFrames(1);
    }
    void back() {
        app.back();
        app.runFrames(1);
    }
    bool asked() {
        return app.backend().overlay.showing() && app.drawnText(kExitQuestion) != nullptr;
    }
    void answer(bool yes) {
        const auto at = app.backend().overlay.layout();
        ASSERT_TRUE(at.has_value());
        const platform::Rect& button = yes ? at->yes : at->no;
        app.tapAt(button.x + button.w / 2, button.y + button.h / 2);
    }
    bool soundedBesidesClicks() {
        const auto names = app.soundNames();
        return std::any_of(names.begin(), names.end(),
                           [](const std::string& n) { return n != "sndButton"; });
    }

    TestApp app{Questions::Shown};
};

TEST_F(ExitQuestion, ATapOnStartUnderItStartsNothing) {
    back();
    ASSERT_TRUE(asked());
    app.clearSounds();
    app.tap("objStartButton");
    app.tap("objRoundLength");
    app.wheelAt(360, 300, 2);
    app.runFrames(60);
    EXPECT_EQ(timerPhase(app.st()), TimerPhase::Ready);
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_TRUE(app.soundNames().empty());
    EXPECT_TRUE(asked()) << "a tap outside the box does not answer it";

    answer(false);
    EXPECT_FALSE(asked());
    app.tap("objStartButton");
    EXPECT_EQ(timerPhase(app.st()), TimerPhase::RoundRunning);
}

// Main, Settings, Main again, Start, back: the question comes up over the
// main screen, which stays, with the round running under it; after "no" the
// round goes on, with its calls, and a long hold on Start pauses it.
TEST_F(ExitQuestion, BackDuringARoundOnAReenteredMainScreenLeavesTheRoundRunning) {
    app.tap("objSettingsButton");
    app.tap("objMainButton");
    ASSERT_EQ(app.st().varLastRoom, screenIndex(ScreenId::rmSettings));
    app.tap("objStartButton");
    app.runFrames(60);
    back();
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_TRUE(asked());
    EXPECT_EQ(timerPhase(app.st()), TimerPhase::RoundRunning);

    const double underTheQuestion = app.st().varCurrentRoundTime;
    app.runFrames(60);
    EXPECT_LT(app.st().varCurrentRoundTime, underTheQuestion) << "the round runs under it";
    answer(false);
    EXPECT_FALSE(asked());
    app.clearSounds();
    const double answered = app.st().varCurrentRoundTime;
    app.runFrames(600);
    EXPECT_NEAR(app.st().varCurrentRoundTime, answered - 10, 0.1);
    EXPECT_TRUE(soundedBesidesClicks()) << "calls and cues go on";

    const testing::Point start = testing::centreOf(app, "objStartButton");
    app.pressAt(start.x, start.y);
    app.runFrames(62);
    app.releaseAt(start.x, start.y);
    app.runFrames(1);
    EXPECT_EQ(timerPhase(app.st()), TimerPhase::RoundPaused);
    app.tap("objSettingsButton");
    EXPECT_EQ(app.screenId(), ScreenId::rmSettings) << "the menu bar works once it is paused";
}

// With the timer stopped the back key still leads back, and a yes ends the
// app from the screen it led to.
TEST_F(ExitQuestion, WithTheTimerStoppedBackLeadsBackAndAYesEnds) {
    app.tap("objHelpButton");
    app.tap("objMainButton");
    back();
    EXPECT_EQ(app.screenId(), ScreenId::rmHelp);
    EXPECT_TRUE(asked());
    answer(true);
    EXPECT_TRUE(app.rt().ended());
}

}  // namespace
}  // namespace vantora
