// The three cue time screens: the pickers start on the stored digits, Save
// commits them (never below 00:01) and stores them, the second tens cannot
// be left above 5, cancel and the back key keep the stored time, and a saved
// time reaches the cues only when their trigger is next armed.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "editing/number_picker.hpp"
#include "support/pickers.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::dialPicker;
using testing::stepPicker;
using testing::TestApp;
using S = AppState;
using Digits = std::array<int, 4>;

// One row drives the same test bodies against any of the three screens. `pickers` and `digits` run
// in parallel: minute tens, minute ones, second tens, second ones, so index i names a picker and
// the state digit it edits. The pointers to members let a test read or set that digit in whichever
// app it holds, including a second one started later.
struct ScreenCase {
    ScreenId screen;
    const char* title;
    std::array<const char*, 4> pickers;
    std::array<double AppState::*, 4> digits;
    std::string AppState::*display;
    const char* field;  // the time field on the settings screen
    const char* save;
    const char* cancel;
    // True when cancel plays a click of its own, on top of the one heard as the settings screen
    // opens.
    bool cancelClicks;
};

std::ostream& operator<<(std::ostream& out, const ScreenCase& c) {
    return out << screenName(c.screen);
}

const ScreenCase kScreens[] = {
    {ScreenId::rmEndOfRoundWarningTime,
     "Set End Of Round Warning Time",
     {"objEndOfRoundWarningMinuteTens", "objEndOfRoundWarningMinuteOnes",
      "objEndOfRoundWarningSecondTens", "objEndOfRoundWarningSecondOnes"},
     {&S::varEndOfRoundMinuteTens, &S::varEndOfRoundMinuteOnes, &S::varEndOfRoundSecondTens,
      &S::varEndOfRoundSecondOnes},
     &S::varEndOfRoundLengthDisplay,
     "objEndOfRoundWarningTime",
     "objEndOfRoundWarningSave",
     "objEndOfRoundWarningCancel",
     true},
    {ScreenId::rmEndOfRestWarningTime,
     "Set End Of Rest Warning Time",
     {"objEndOfRestWarningMinuteTens", "objEndOfRestWarningMinuteOnes",
      "objEndOfRestWarningSecondTens", "objEndRestOfWarningSecondOnes"},
     {&S::varEndOfRestMinuteTens, &S::varEndOfRestMinuteOnes, &S::varEndOfRestSecondTens,
      &S::varEndOfRestSecondOnes},
     &S::varEndOfRestLengthDisplay,
     "objEndOfRestWarningTime",
     "objEndOfRestWarningSave",
     "objEndOfRestWarningCancel",
     false},
    {ScreenId::rmRepeatingChimeTime,
     "Set Repeating Chime Time",
     {"objRepeatingChimeMinuteTens", "objRepeatingChimeMinuteOnes", "objRepeatingChimeSecondTens",
      "objRepeatingChimeSecondOnes"},
     {&S::varRepeatingChimeMinuteTens, &S::varRepeatingChimeMinuteOnes,
      &S::varRepeatingChimeSecondTens, &S::varRepeatingChimeSecondOnes},
     &S::varRepeatingChimeLengthDisplay,
     "objRepeatingChimeTime",
     "objRepeatingChimeSave",
     "objRepeatingChimeCancel",
     true},
};

// The state keeps its digits as doubles; they are cast to int so that a whole time compares with a
// `Digits` literal in one step.
Digits stored(const AppState& st, const ScreenCase& c) {
    Digits d{};
    for (int i = 0; i < 4; ++i) d[i] = static_cast<int>(st.*c.digits[i]);
    return d;
}

class TimeScreenApp : public ::testing::Test {
protected:
    void SetUp() override { app.startUp(); }
    // The way a user comes: through the time field, so that the back key
    // has the settings screen to return to.
    void openFromSettings(const ScreenCase& c) {
        // Settings is opened directly, but the time screen has to be entered by a tap on its
        // field, or back would have no settings screen behind it.
        app.open(ScreenId::rmSettings);
        app.tap(c.field);
        ASSERT_EQ(app.screenId(), c.screen);
    }
    // Gives access to the picker's own `index` and `frame`, which the base control type does not
    // offer without the cast. Tests look the picker up again for each reading instead of holding
    // the reference across frames.
    objNumberPickerParent& picker(const char* name) {
        auto* p = dynamic_cast<objNumberPickerParent*>(app.rt().first(name));
        EXPECT_NE(p, nullptr) << name;
        return *p;
    }
    // Digit i goes to picker i, so `d` must be in the order of `ScreenCase::pickers`.
    void dialAll(const ScreenCase& c, const Digits& d) {
        for (int i = 0; i < 4; ++i) dialPicker(app, c.pickers[i], d[i]);
    }

    // Googletest builds a new fixture for each test, so every case begins with its own app. Its
    // settings directory is what a second `TestApp` is given to stand for a restart.
    TestApp app;
};

// `TimeScreenApp` is already a `Test`, so the parameter comes from `WithParamInterface`;
// `TestWithParam` would bring in a second `Test` base.
class TimeScreen : public TimeScreenApp, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(TimeScreen, OpensWithItsTitleAndThePickersOnTheStoredDigits) {
    const ScreenCase& c = GetParam();
    // Four different digits, 1 2 3 4, expose a picker wired to the wrong place. They are set
    // before the screen opens because that is when the pickers take them, and the 3 stays within
    // the second tens' limit of 5.
    for (int i = 0; i < 4; ++i) app.st().*c.digits[i] = i + 1;
    app.open(c.screen);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(picker(c.pickers[i]).index, i + 1) << c.pickers[i];
        EXPECT_EQ(picker(c.pickers[i]).frame, i + 1) << c.pickers[i];
    }
    // The title counts only if the same drawn text has both the right words and the small font.
    bool titled = false;
    for (const auto& t : app.backend().renderer.texts)
        titled |= t.text == c.title && t.font == platform::Font::Small;
    EXPECT_TRUE(titled);
    EXPECT_NE(app.rt().first(c.save), nullptr);
    EXPECT_NE(app.rt().first(c.cancel), nullptr);
}

// Dragged past 5 the second tens is back on 5 at the end of every frame, so
// 5 is what Save stores; the other digits go up to 9.
TEST_P(TimeScreen, TheSecondTensCannotBeLeftAboveFive) {
    const ScreenCase& c = GetParam();
    app.open(c.screen);
    // Eight steps are more than the five that lead from 0 to 5, so some of them push against the
    // limit whatever digit the picker starts on.
    for (int i = 0; i < 8; ++i) {
        stepPicker(app, c.pickers[2], true);
        EXPECT_LE(picker(c.pickers[2]).index, 5);
        EXPECT_LE(picker(c.pickers[2]).frame, 5);
    }
    // Dialling both ones pickers to 9 shows that the limit belongs to the second tens alone. The
    // minute tens are left untouched and are expected to be 0 from the first-use time.
    dialPicker(app, c.pickers[1], 9);
    dialPicker(app, c.pickers[3], 9);
    app.tap(c.save);
    EXPECT_EQ(stored(app.st(), c), (Digits{0, 9, 5, 9}));
    EXPECT_EQ(app.st().*c.display, "09:59");
}

struct LeaveCase {
    const char* label;
    bool byCancel;
};

std::ostream& operator<<(std::ostream& out, const LeaveCase& c) { return out << c.label; }

class TimeScreenLeft : public TimeScreenApp,
                       public ::testing::WithParamInterface<std::tuple<ScreenCase, LeaveCase>> {};

TEST_P(TimeScreenLeft, WithoutSavingKeepsTheStoredTimeAndItsDisplay) {
    const auto& [c, leave] = GetParam();
    openFromSettings(c);
    const Digits before = stored(app.st(), c);
    const std::string shown = app.st().*c.display;
    // 12:34 is none of the first-use times, so a dialled digit that leaked into the state, the
    // display or the settings would show up below.
    dialAll(c, {1, 2, 3, 4});
    // Clearing comes after the dialling, so that only the clicks of leaving are counted.
    app.clearSounds();
    if (leave.byCancel) {
        app.tap(c.cancel);
    } else {
        app.back();
        app.runFrames(2);
    }
    EXPECT_EQ(app.screenId(), ScreenId::rmSettings);
    std::vector<std::string> clicks{"sndButton"};  // the settings screen's opening
    // Cancel gives two clicks on the round warning and chime screens and one on the rest warning
    // screen; the back key gives one on each.
    if (leave.byCancel && c.cancelClicks) clicks.push_back("sndButton");
    EXPECT_EQ(app.soundNames(), clicks);
    EXPECT_EQ(stored(app.st(), c), before);
    EXPECT_EQ(app.st().*c.display, shown);
    EXPECT_EQ(app.textsIn(c.field), std::vector<std::string>{shown});

    // Opened again, the pickers must show the stored digits and not the abandoned 1 2 3 4.
    app.open(c.screen);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(picker(c.pickers[i]).index, before[i]);
    // A second app on the same settings directory reads what was written there, which the first
    // app's memory cannot prove.
    TestApp again(app.settingsDirectory());
    again.startUp();
    EXPECT_EQ(stored(again.st(), c), before);
}

INSTANTIATE_TEST_SUITE_P(Screens, TimeScreen, ::testing::ValuesIn(kScreens));
INSTANTIATE_TEST_SUITE_P(Ways, TimeScreenLeft,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::Values(LeaveCase{"cancel", true},
                                                              LeaveCase{"back", false})));

// `dialled` and `saved` differ only for 00:00, which is stored as 00:01.
struct SaveCase {
    Digits dialled;
    Digits saved;
    const char* shown;
};

std::ostream& operator<<(std::ostream& out, const SaveCase& c) { return out << c.shown; }

class TimeSaved : public TimeScreenApp,
                  public ::testing::WithParamInterface<std::tuple<ScreenCase, SaveCase>> {};

// Save clicks, commits, shows the time on the settings screen at once and
// stores it for the next launch.
TEST_P(TimeSaved, IsCommittedShownAndStored) {
    const auto& [c, t] = GetParam();
    app.open(c.screen);
    dialAll(c, t.dialled);
    app.clearSounds();
    app.tap(c.save);
    EXPECT_EQ(app.screenId(), ScreenId::rmSettings);
    // One click is Save's own, the other comes with the opening of the settings screen.
    EXPECT_EQ(app.soundNames(), (std::vector<std::string>{"sndButton", "sndButton"}));
    EXPECT_EQ(stored(app.st(), c), t.saved);
    EXPECT_EQ(app.st().*c.display, t.shown);
    EXPECT_EQ(app.textsIn(c.field), std::vector<std::string>{t.shown});

    TestApp again(app.settingsDirectory());
    again.startUp();
    EXPECT_EQ(stored(again.st(), c), t.saved);
    EXPECT_EQ(again.st().*c.display, t.shown);
}

// The one-second minimum applies only when every other digit is 0.
INSTANTIATE_TEST_SUITE_P(
    Times, TimeSaved,
    ::testing::Combine(::testing::ValuesIn(kScreens),
                       ::testing::Values(SaveCase{{0, 0, 0, 0}, {0, 0, 0, 1}, "00:01"},
                                         SaveCase{{0, 1, 0, 0}, {0, 1, 0, 0}, "01:00"},
                                         SaveCase{{0, 0, 1, 0}, {0, 0, 1, 0}, "00:10"},
                                         SaveCase{{1, 0, 0, 0}, {1, 0, 0, 0}, "10:00"},
                                         SaveCase{{9, 8, 4, 7}, {9, 8, 4, 7}, "98:47"})));

// --- A saved time and the triggers already armed -----------------------------

struct ArmingCase {
    const char* timeField;
    ScreenId screen;
    double AppState::*trigger;
    bool armedAtRoundEnd;  // else by the start control
    Digits newTime;
    // Triggers are remaining seconds. A warning's trigger equals its set time, while the chime's
    // is the round less the interval: 300 - 30 = 270 at first use.
    double armedBefore;  // with the first-use times and the 05:00 round
    double armedAfter;
};

std::ostream& operator<<(std::ostream& out, const ArmingCase& c) {
    return out << screenName(c.screen);
}

class ArmedTrigger : public TimeScreenApp, public ::testing::WithParamInterface<ArmingCase> {
protected:
    void tapStart() { app.tap("objStartButton"); }
    // A workout started (and run into its rest when that is what arms the
    // trigger), then paused by holding the start control.
    void armAndPause(bool untilRest) {
        tapStart();
        // The rest warning is armed as the round ends, so the round has to run out first; the
        // switch of the timer mode to "rest" marks that moment.
        if (untilRest) {
            ASSERT_TRUE(app.runUntil([&] { return app.st().varTimerMode == "rest"; }, 400, 1000));
        }
        // A hold is built from a press, frames and a release at the button's centre, since a plain
        // tap is what starts the workout. The sum in the last check is 0 when neither the round
        // nor the rest timer is running.
        const platform::Rect r = app.rt().bounds(*app.rt().first("objStartButton"));
        app.pressAt(r.x + r.w / 2, r.y + r.h / 2);
        app.runFrames(63);
        app.releaseAt(r.x + r.w / 2, r.y + r.h / 2);
        app.runFrames(1);
        ASSERT_EQ(app.st().varRoundTimerRunning + app.st().varRestTimerRunning, 0);
    }
    // Finds the pickers and Save control that belong to an arming case, so they are not listed
    // twice. The screens of the three cases are all in `kScreens`; the final return satisfies the
    // compiler's need for a value.
    const ScreenCase& screenCase(ScreenId screen) {
        for (const ScreenCase& c : kScreens)
            if (c.screen == screen) return c;
        return kScreens[0];
    }
};

TEST_P(ArmedTrigger, KeepsItsValueAndTheNextArmingTakesTheSavedTime) {
    const ArmingCase& a = GetParam();
    armAndPause(a.armedAtRoundEnd);
    EXPECT_EQ(app.st().*a.trigger, a.armedBefore);

    app.tap("objSettingsButton");
    app.tap(a.timeField);
    ASSERT_EQ(app.screenId(), a.screen);
    dialAll(screenCase(a.screen), a.newTime);
    app.tap(screenCase(a.screen).save);
    // Saving has changed the stored digits by now, yet the paused workout's trigger must still
    // hold the old value.
    EXPECT_EQ(app.st().*a.trigger, a.armedBefore) << "an armed trigger keeps its value";

    // Starting again from the main screen arms the triggers anew from the full round: a 45 s chime
    // gives 300 - 45 = 255, not a value based on the time left at the pause.
    app.tap("objMainButton");
    tapStart();
    if (a.armedAtRoundEnd) {
        ASSERT_TRUE(app.runUntil([&] { return app.st().varTimerMode == "rest"; }, 400, 1000));
    }
    EXPECT_EQ(app.st().*a.trigger, a.armedAfter);
}

// Each new time differs from the first-use one, so `armedBefore` and `armedAfter` cannot be
// confused: 10 becomes 30 for the round warning, 270 becomes 255 for the chime and 10 becomes 20
// for the rest warning.
INSTANTIATE_TEST_SUITE_P(Cues, ArmedTrigger,
                         ::testing::Values(ArmingCase{"objEndOfRoundWarningTime",
                                                      ScreenId::rmEndOfRoundWarningTime,
                                                      &S::varEndOfRoundWarningTrigger,
                                                      false,
                                                      {0, 0, 3, 0},
                                                      10,
                                                      30},
                                           ArmingCase{"objRepeatingChimeTime",
                                                      ScreenId::rmRepeatingChimeTime,
                                                      &S::varRepeatingChimeTrigger,
                                                      false,
                                                      {0, 0, 4, 5},
                                                      270,
                                                      255},
                                           ArmingCase{"objEndOfRestWarningTime",
                                                      ScreenId::rmEndOfRestWarningTime,
                                                      &S::varEndOfRestWarningTrigger,
                                                      true,
                                                      {0, 0, 2, 0},
                                                      10,
                                                      20}));

}  // namespace
}  // namespace vantora
