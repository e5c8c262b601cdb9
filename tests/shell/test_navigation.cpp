// The menu bar and the back key: which button goes where with how many
// clicks, what a running timer blocks, and the exit question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_app.hpp"
#include "workout/round_timer.hpp"

namespace vantora {
namespace {

using testing::TestApp;

class Navigation : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        app.runFrames(1);
    }
    // The frame after the key lets a requested change of screen take place before a test looks at
    // it.
    void back() {
        app.back();
        app.runFrames(1);
    }
    // A workout paused in the middle of its first round.
    void pauseMidRound() {
        // 120 seconds are left of a 300 second round and neither running flag is set, which is
        // what makes the workout paused rather than running.
        app.st().varCurrentRoundTime = 120;
        app.st().varCurrentRoundNumber = 1;
    }

    TestApp app;
};

// What one menu button is expected to do when it is tapped on the main screen over a paused
// workout.
struct MenuCase {
    const char* button;
    ScreenId screen;
    int frame;   // the menu highlight on the screen reached
    int clicks;  // the button's own click, the reset's, and any the screen plays on opening
    bool resets;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one Navigation already has.
class MenuButtons : public Navigation, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuButtons, GoToTheirScreenWithTheirClicks) {
    const MenuCase& c = GetParam();
    pauseMidRound();
    // Drops what was played up to here, so the comparison below covers the tap alone.
    app.clearSounds();
    app.tap(c.button);
    EXPECT_EQ(app.screenId(), c.screen);
    // Compares with a list of that many clicks, so a sound of another kind fails the test just as
    // a wrong number does.
    EXPECT_EQ(app.soundNames(), std::vector<std::string>(c.clicks, "sndButton"));
    ASSERT_NE(app.rt().first("objMenuBackground"), nullptr);
    EXPECT_EQ(app.rt().first("objMenuBackground")->frame, c.frame);
    // Main finds the paused workout as it was; every other button discards it.
    EXPECT_EQ(app.st().varCurrentRoundTime, c.resets ? 300 : 120);
}

TEST_P(MenuButtons, DoNothingWhileATimerRuns) {
    // The flag alone is enough to block the menu, so the round does not have to be started with
    // the start control, whose click would only add to the sounds.
    app.st().varRoundTimerRunning = 1;
    app.st().varCurrentRoundTime = 120;
    app.clearSounds();
    app.tap(GetParam().button);
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_TRUE(app.soundNames().empty());
    EXPECT_EQ(app.st().varRoundTimerRunning, 1);
}

// The frames run from 0 to 5 in the order of the buttons on the bar. Note that objRateButton leads
// to the share screen, not to the rate prompt.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuButtons,
    ::testing::Values(MenuCase{"objMainButton", ScreenId::rmMain, 0, 1, false},
                      MenuCase{"objSettingsButton", ScreenId::rmSettings, 1, 3, true},
                      MenuCase{"objEditButton", ScreenId::rmEdit, 2, 2, true},
                      MenuCase{"objHelpButton", ScreenId::rmHelp, 3, 2, true},
                      MenuCase{"objRateButton", ScreenId::rmShare, 4, 1, true},
                      MenuCase{"objStatsButton", ScreenId::rmStats, 5, 2, true}));

TEST_F(Navigation, AfterAPauseTheMenuBarWorksAgain) {
    app.st().varRoundTimerRunning = 1;
    // The same button is tapped twice and only the flag differs, so the flag must be what holds
    // the first tap back.
    app.tap("objStatsButton");
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    app.st().varRoundTimerRunning = 0;
    app.tap("objStatsButton");
    EXPECT_EQ(app.screenId(), ScreenId::rmStats);
}

TEST_F(Navigation, TheMenuBarStaysAtTheBottomOfTheVisibleArea) {
    app.tap("objHelpButton");
    app.rt().currentView().area.y = 900;  // as a scrolled screen would
    app.runFrames(1);
    // The view is 1280 high and the bar's background 90 from its bottom, so with the view scrolled
    // to 900 it stands at 2090.
    EXPECT_EQ(app.rt().first("objMenuBackground")->y, 900 + 1280 - 90);
    const char* buttons[] = {"objMainButton", "objSettingsButton", "objEditButton",
                             "objHelpButton", "objRateButton",     "objStatsButton"};
    for (int i = 0; i < 6; ++i) {
        const platform::Control* b = app.rt().first(buttons[i]);
        // The buttons stand 116 apart from 10 on, so the last one is at 590. They sit 10 below the
        // top of the background, here at 2100.
        EXPECT_EQ(b->x, 10 + 116 * i) << buttons[i];
        EXPECT_EQ(b->y, 900 + 1280 - 80) << buttons[i];
    }
}

// Going back makes the screen just left the new previous one. There is no longer history: from
// Stats the key leads to Help, then Stats, then Help, and never on to the main screen.
TEST_F(Navigation, BackAlternatesBetweenTheLastTwoScreens) {
    app.tap("objHelpButton");
    app.tap("objStatsButton");
    back();
    EXPECT_EQ(app.screenId(), ScreenId::rmHelp);
    back();
    EXPECT_EQ(app.screenId(), ScreenId::rmStats);
    back();
    EXPECT_EQ(app.screenId(), ScreenId::rmHelp);
}

TEST_F(Navigation, OnMainWithoutAPreviousScreenBackOnlyAsks) {
    back();
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    ASSERT_EQ(app.backend().dialogs.questions.size(), 1u);
    EXPECT_EQ(app.backend().dialogs.questions[0].second, "Exit Vantora Workout Timer?");
    // Each recorded question is a pair of its id and its text; an answer has to name the id.
    app.answer(app.backend().dialogs.questions[0].first, false);
    app.runFrames(1);
    EXPECT_FALSE(app.rt().ended());
}

TEST_F(Navigation, OnMainWithAPreviousScreenBackAsksAndLeavesAndAYesStillEnds) {
    app.tap("objHelpButton");
    app.tap("objMainButton");
    back();
    // The screen changes without waiting for an answer. The question stays open meanwhile, and the
    // yes given on the help screen still ends the app.
    EXPECT_EQ(app.screenId(), ScreenId::rmHelp);
    ASSERT_EQ(app.backend().dialogs.questions.size(), 1u);
    app.answer(app.backend().dialogs.questions[0].first, true);
    app.runFrames(1);
    EXPECT_TRUE(app.rt().ended());
}

// Each press asks anew under its own id. A yes to the first question is ignored once the second is
// up, while a yes to the second ends the app.
TEST_F(Navigation, OnlyTheNewestExitQuestionCounts) {
    back();
    back();
    ASSERT_EQ(app.backend().dialogs.questions.size(), 2u);
    app.answer(app.backend().dialogs.questions[0].first, true);
    app.runFrames(1);
    EXPECT_FALSE(app.rt().ended());
    app.answer(app.backend().dialogs.questions[1].first, true);
    app.runFrames(1);
    EXPECT_TRUE(app.rt().ended());
}

// A running workout lives on the main screen: there the back key only asks,
// in a round and in a rest alike, and the timer runs on.
TEST_F(Navigation, WhileATimerRunsBackOnMainOnlyAsks) {
    app.tap("objHelpButton");
    app.tap("objMainButton");
    // Goes through the two flags by pointer to member, so a round and a rest take exactly the same
    // steps.
    for (double AppState::*running :
         {&AppState::varRoundTimerRunning, &AppState::varRestTimerRunning}) {
        app.st().*running = 1;
        back();
        EXPECT_EQ(app.screenId(), ScreenId::rmMain);
        EXPECT_EQ(app.st().*running, 1);
        // Cleared so that the second pass has only the rest flag set, and so that the last back
        // below finds both timers stopped.
        app.st().*running = 0;
    }
    ASSERT_EQ(app.backend().dialogs.questions.size(), 2u);
    EXPECT_EQ(app.backend().dialogs.questions[1].second, "Exit Vantora Workout Timer?");
    back();
    EXPECT_EQ(app.screenId(), ScreenId::rmHelp) << "stopped, it leads back again";
}

TEST_F(Navigation, MainOnMainShowsMainAgainWithTheTimerUnchanged) {
    pauseMidRound();
    app.tap("objMainButton");
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_EQ(app.st().varCurrentRoundTime, 120);
    EXPECT_EQ(app.rt().first("objMenuBackground")->frame, 0);
    // Showing main again counts as a change of screen, so main becomes its own previous screen, in
    // place of the -1 it has after start-up.
    EXPECT_EQ(app.st().varLastRoom, screenIndex(ScreenId::rmMain));
}

TEST_F(Navigation, AScreenWithNoPreviousOneIgnoresBack) {
    app.rt().gotoScreen(screenIndex(ScreenId::rmHelp));
    app.runFrames(1);
    // -1 stands for no previous screen. It is set after the help screen has been entered, so that
    // it is the value the back key finds.
    app.st().varLastRoom = -1;
    back();
    EXPECT_EQ(app.screenId(), ScreenId::rmHelp);
    EXPECT_TRUE(app.backend().dialogs.questions.empty());
}

TEST_F(Navigation, TheStartUpScreenIsNeverAScreenToGoBackTo) {
    // Start-up leaves no trace of its own screen here, which is why the first back on main has
    // nowhere to lead and only asks.
    EXPECT_EQ(app.st().varLastRoom, -1);
}

TEST_F(Navigation, TheMainScreenSwitchesOnTheAdvertisementAndKeepsTheDisplayAwake) {
    ASSERT_FALSE(app.backend().device.ads.empty());
    EXPECT_EQ(app.backend().device.ads.back().type, 0);
    EXPECT_EQ(app.backend().device.ads.back().x, 0);
    EXPECT_EQ(app.backend().device.ads.back().y, 0);
    // Switching power saving off may be repeated, so a minimum is enough here, while the double
    // tap must be switched on exactly once.
    EXPECT_GE(app.backend().device.powerSavingOffCalls, 1);
    EXPECT_EQ(app.backend().device.doubleTapOnCalls, 1);
}

TEST(Screens, EveryScreenIsRegistered) {
    // startUp() is not called, so the screens must already be registered once the app is
    // constructed.
    TestApp app;
    using enum ScreenId;
    for (const ScreenId screen : {rmInitial,
                                  rmMain,
                                  rmSettings,
                                  rmRoundStartSoundSelector,
                                  rmRoundEndSoundSelector,
                                  rmRoundWarningSoundSelector,
                                  rmRestWarningSoundSelector,
                                  rmRepeatingChimeSoundSelector,
                                  rmEndOfRoundWarningTime,
                                  rmEndOfRestWarningTime,
                                  rmRepeatingChimeTime,
                                  rmWorkoutParameterSet,
                                  rmSelectWorkout,
                                  rmEdit,
                                  rmNumberPicker,
                                  rmStats,
                                  rmHelp,
                                  rmShare,
                                  rmRate,
                                  rmVolume,
                                  rmHistory})
        EXPECT_LT(screenIndex(screen), app.rt().screenCount()) << screenName(screen);
    // Together with the list above this accounts for all screens: a new one needs a place in the
    // list and a higher count here.
    EXPECT_EQ(app.rt().screenCount(), 21);
    // The index is not the position in the list above, where this screen comes first.
    EXPECT_EQ(screenAt(4), ScreenId::rmInitial);
}

}  // namespace
}  // namespace vantora

namespace vantora {
namespace {

// For scripted runs of the binary: the workout starts as soon as the main
// screen shows, with the start control's own click, and only once.
TEST(AutoStart, PressesTheStartControlOnceTheMainScreenShows) {
    testing::TestApp app;
    // Asked for before start-up, so the request has to wait until the main screen is there.
    app.app().pressStartWhenShown();
    app.startUp();
    app.runFrames(120);
    EXPECT_EQ(app.st().varRoundTimerRunning, 1);
    EXPECT_EQ(app.soundNames().front(), "sndButton");
    // The object that presses Start is gone afterwards, so it cannot press a second time.
    EXPECT_EQ(app.rt().count("objAutoStart"), 0);
    EXPECT_EQ(app.rt().count("objTimerRunningAnimation"), 1);
}

}  // namespace
}  // namespace vantora
