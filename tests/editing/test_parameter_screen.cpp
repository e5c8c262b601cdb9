// The workout parameter screen: the working copies loaded on every entry,
// Save's order (00:00 stored as 00:01, the file, the reset), the intensity
// and rounds buttons at their limits, and what Cancel keeps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "editing/number_picker.hpp"
#include "storage/settings_ini.hpp"
#include "support/pickers.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::stepPicker;
using testing::TestApp;
using S = AppState;

// Drives the workout parameter screen of a running test app from the outside: by taps, picker
// steps, wheel turns and presses, then checks the app state, the drawn texts, the sounds and the
// settings file. The fixture starts the app and each test goes in through the main screen, except
// the last, which prepares a settings file first. Two kinds of value behave differently here. The
// length digits are working copies that reach the state on Save, while intensity and rounds change
// the state at once. Values a test plants in the working copies must therefore be set after the
// screen opens.
const char* const kRoundPickers[] = {"objRoundMinuteTens", "objRoundMinuteOnes",
                                     "objRoundSecondTens", "objRoundSecondOnes"};

class ParameterScreen : public ::testing::Test {
protected:
    void SetUp() override { app.startUp(); }
    // A failed ASSERT leaves only this helper, not the test that called it, so the lines after the
    // call still run on the wrong screen.
    void open() {
        app.tap("objRoundLength");
        ASSERT_EQ(app.screenId(), ScreenId::rmWorkoutParameterSet);
    }
    // Reads the digits from the picker objects themselves, in the order minute tens, minute ones,
    // second tens, second ones, so 05:00 comes back as 0, 5, 0, 0. Each name must exist on the
    // current screen, and an object of another type makes the reference cast throw.
    std::vector<int> roundPickersShown() {
        std::vector<int> shown;
        for (const char* name : kRoundPickers)
            shown.push_back(dynamic_cast<objNumberPickerParent&>(*app.rt().first(name)).frame);
        return shown;
    }
    TestApp app;
};

TEST_F(ParameterScreen, CancelDropsTheDialledDigitsAndTheNextVisitShowsTheStoredOnes) {
    app.runFrames(1);
    open();
    EXPECT_EQ(roundPickersShown(), (std::vector<int>{0, 5, 0, 0}));
    stepPicker(app, "objRoundMinuteOnes", true);
    stepPicker(app, "objRoundSecondTens", true);
    EXPECT_EQ(roundPickersShown(), (std::vector<int>{0, 6, 1, 0}));
    app.tap("objCancel");
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    // The main screen's text comes from the stored length, which the dialled 06:10 never reached.
    EXPECT_EQ(app.st().varRoundLengthDisplay, "05:00");
    open();
    EXPECT_EQ(roundPickersShown(), (std::vector<int>{0, 5, 0, 0}));
}

TEST_F(ParameterScreen, SaveStoresWhatWasDialledAndItSurvivesARestart) {
    app.runFrames(1);
    open();
    stepPicker(app, "objRoundMinuteOnes", true);
    stepPicker(app, "objRestSecondTens", true);
    app.tap("objSaveWorkoutParameters");
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_EQ(app.st().varRoundLengthDisplay, "06:00");
    EXPECT_EQ(app.st().varRestLengthDisplay, "01:10");

    // A second app on the same settings directory stands for the restart; whatever it shows can
    // only have come through the file.
    TestApp again(app.settingsDirectory());
    again.startUp();
    again.runFrames(1);
    EXPECT_EQ(again.st().varRoundLengthDisplay, "06:00");
    EXPECT_EQ(again.st().varRestLengthDisplay, "01:10");
    // The six minutes are also loaded as the running round's time, 6 × 60 = 360 seconds.
    EXPECT_EQ(again.st().varCurrentRoundTime, 360);
}

struct SaveCase {
    // Needs exactly four entries, since the test reads indexes 0 to 3 without a check.
    std::vector<double> dialled;  // round and rest: minute tens … second ones
    const char* display;
    double seconds;
};

// Lets GoogleTest name the case in its messages by the displayed time.
std::ostream& operator<<(std::ostream& out, const SaveCase& c) { return out << c.display; }

class SaveLengths : public ParameterScreen, public ::testing::WithParamInterface<SaveCase> {};

// Both lengths get the same digits; each has its own zero test.
TEST_P(SaveLengths, AreStoredAsDialledButNeverAsNoTime) {
    const SaveCase& c = GetParam();
    app.runFrames(1);
    open();
    // Pointers to members, listed in the same order as the dialled digits, so that one index fills
    // the matching digit of both lengths.
    double S::*round[] = {&S::varRoundMinuteTensTemp, &S::varRoundMinuteOnesTemp,
                          &S::varRoundSecondTensTemp, &S::varRoundSecondOnesTemp};
    double S::*rest[] = {&S::varRestMinuteTensTemp, &S::varRestMinuteOnesTemp,
                         &S::varRestSecondTensTemp, &S::varRestSecondOnesTemp};
    // Writes the working copies directly instead of turning the pickers. It has to follow open(),
    // because entering the screen loads these copies again from the stored lengths.
    for (std::size_t i = 0; i < 4; ++i) {
        app.st().*round[i] = c.dialled[i];
        app.st().*rest[i] = c.dialled[i];
    }
    app.tap("objSaveWorkoutParameters");
    EXPECT_EQ(app.st().varRoundLengthDisplay, c.display);
    EXPECT_EQ(app.st().varRestLengthDisplay, c.display);
    EXPECT_EQ(app.st().varCurrentRoundTime, c.seconds);
    EXPECT_EQ(app.st().varCurrentRestTime, c.seconds);
    // The last digit of the expected seconds: 600 gives "0", 5 gives "5". For 00:00 it is "1",
    // which shows that the file gets the raised value and not the dialled zero.
    const std::string ones = std::to_string(static_cast<int>(c.seconds) % 10);
    EXPECT_EQ(app.iniValue("roundlength", "RoundSecondOnes"), ones);
    EXPECT_EQ(app.iniValue("restlength", "RestSecondOnes"), ones);
}

// Only four zeros are raised to one second. The other rows each have a single digit that isn't
// zero, so a zero test that looked at too few digits would turn 10:00 or 00:10 into something
// else.
INSTANTIATE_TEST_SUITE_P(Lengths, SaveLengths,
                         ::testing::Values(SaveCase{{0, 0, 0, 0}, "00:01", 1},
                                           SaveCase{{0, 0, 0, 5}, "00:05", 5},
                                           SaveCase{{1, 0, 0, 0}, "10:00", 600},
                                           SaveCase{{0, 0, 1, 0}, "00:10", 10}));

TEST_F(ParameterScreen, SaveWithNothingChangedStillWritesAndStartsTheWorkoutOver) {
    // A workout under way, in round 2 with 42 seconds left on the state; Save must put it back to
    // round 1 and the full 300 seconds.
    app.st().varCurrentRoundNumber = 2;
    app.st().varCurrentRoundTime = 42;
    app.st().varRoundQuantity = 7;  // not yet in the file
    app.runFrames(1);
    open();
    // Drops the click of the tap that opened the screen, so only the sounds of Save are counted.
    app.clearSounds();
    app.tap("objSaveWorkoutParameters");
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_EQ(app.st().varCurrentRoundNumber, 1);
    EXPECT_EQ(app.st().varCurrentRoundTime, 300);
    EXPECT_EQ(app.iniValue("roundquantity", "RoundQuantity"), "7");
    // Its own click and the timer reset's.
    EXPECT_EQ(app.soundNames(), (std::vector<std::string>{"sndButton", "sndButton"}));
}

struct StepCase {
    const char* button;
    // The state field the button changes, as a pointer to member, so one test body serves both
    // intensity and rounds.
    double S::*value;
    double start;
    int presses;
    double expected;
    const char* box;
    const char* shown;
};

std::ostream& operator<<(std::ostream& out, const StepCase& c) {
    return out << c.button << " ×" << c.presses << " from " << c.start;
}

class StepButtons : public ParameterScreen, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepButtons, StepOncePerPressAndStayWithinTheirLimits) {
    const StepCase& c = GetParam();
    app.st().*c.value = c.start;
    app.runFrames(1);
    open();
    app.clearSounds();
    for (int i = 0; i < c.presses; ++i) app.tap(c.button);
    // Compared exactly, without a tolerance. Adding 0.1 to 1 ten times in plain doubles ends
    // slightly above 2, so each step has to land on a clean tenth for the first case to pass.
    EXPECT_EQ(app.st().*c.value, c.expected);
    EXPECT_THAT(app.textsIn(c.box), ::testing::Contains(c.shown)) << c.shown;
    // A press at a limit still clicks: from 9.8, three presses reach 9.9 on the first and leave it
    // there, yet three sounds are expected.
    EXPECT_EQ(app.soundNames(), std::vector<std::string>(c.presses, "sndButton"));
}

// Ties the field to the box that shows it, so a row of the table can't pair one value with the
// other's display.
StepCase intensity(const char* button, double start, int presses, double expected,
                   const char* shown) {
    return {button, &S::varIntensity, start, presses, expected, "objSetIntensity", shown};
}

StepCase rounds(const char* button, double start, int presses, double expected, const char* shown) {
    return {button, &S::varRoundQuantity, start, presses, expected, "objSetRoundQuantity", shown};
}

// The rows starting from 0 lie below the lowest value, and there even the minus button raises it,
// to 0.1 or to 1.
INSTANTIATE_TEST_SUITE_P(Limits, StepButtons,
                         ::testing::Values(intensity("objAddIntensity", 1, 10, 2, "2.0"),
                                           intensity("objSubIntensity", 2, 10, 1, "1.0"),
                                           intensity("objAddIntensity", 9.9, 1, 9.9, "9.9"),
                                           intensity("objAddIntensity", 9.8, 3, 9.9, "9.9"),
                                           intensity("objSubIntensity", 0.1, 1, 0.1, "0.1"),
                                           intensity("objSubIntensity", 0, 1, 0.1, "0.1"),
                                           intensity("objAddIntensity", 0, 1, 0.1, "0.1"),
                                           rounds("objAddRoundQuantity", 99, 1, 99, "99"),
                                           rounds("objAddRoundQuantity", 3, 2, 5, "5"),
                                           rounds("objSubRoundQuantity", 1, 1, 1, "1"),
                                           rounds("objSubRoundQuantity", 0, 1, 1, "1"),
                                           rounds("objAddRoundQuantity", 0, 1, 1, "1")));

// The mouse's wheel over the intensity or the rounds: each notch a step as
// its − or + makes, within the same limits, one click an event; rolled away
// from the user (a negative turn) it raises the value.
struct ValueWheelCase {
    const char* box;
    double S::*value;
    double start;
    std::vector<double> turns;  // one wheel event a frame, in notches
    double expected;
    // Counts events that step, not notches: one event of three notches moves 1 to 1.3 with a
    // single click.
    int clicks;
};

std::ostream& operator<<(std::ostream& out, const ValueWheelCase& c) {
    return out << c.box << " from " << c.start << testing::turnsText(c.turns);
}

class ValueWheel : public ParameterScreen, public ::testing::WithParamInterface<ValueWheelCase> {};

TEST_P(ValueWheel, StepsTheValueANotchAtATime) {
    const ValueWheelCase& c = GetParam();
    app.st().*c.value = c.start;
    app.runFrames(1);
    open();
    app.clearSounds();
    app.wheelOver(c.box, c.turns);
    EXPECT_DOUBLE_EQ(app.st().*c.value, c.expected);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>(c.clicks, "sndButton"));
}

// Parts of a notch carry over between events: five turns of a tenth together make one step and one
// click. At a limit the value stays but the click comes, as with 9.9 turned up once.
INSTANTIATE_TEST_SUITE_P(
    Turns, ValueWheel,
    ::testing::Values(
        ValueWheelCase{"objSetIntensity", &S::varIntensity, 1, {-1}, 1.1, 1},
        ValueWheelCase{"objSetIntensity", &S::varIntensity, 1, {1, 1}, 0.8, 2},
        ValueWheelCase{"objSetIntensity", &S::varIntensity, 1, {-3}, 1.3, 1},
        ValueWheelCase{"objSetIntensity", &S::varIntensity, 9.9, {-1}, 9.9, 1},
        ValueWheelCase{
            "objSetIntensity", &S::varIntensity, 1, {-0.1, -0.1, -0.1, -0.1, -0.1}, 1.1, 1},
        ValueWheelCase{"objSetRoundQuantity", &S::varRoundQuantity, 3, {-1}, 4, 1},
        ValueWheelCase{"objSetRoundQuantity", &S::varRoundQuantity, 1, {1}, 1, 1},
        ValueWheelCase{"objSetRoundQuantity", &S::varRoundQuantity, 98, {-1.2, -1.2}, 99, 2}));

// The value a step lands on is the one the file stores and reads back.
TEST_F(ParameterScreen, TenStepsOfATenthStoreExactlyTwo) {
    app.runFrames(1);
    open();
    for (int i = 0; i < 10; ++i) app.tap("objAddIntensity");
    app.tap("objSaveWorkoutParameters");
    EXPECT_EQ(app.iniValue("intensity", "Intensity"), "2");
}

TEST_F(ParameterScreen, HoldingAButtonDoesNotRepeat) {
    app.runFrames(1);
    open();
    const platform::Rect r = app.rt().bounds(*app.rt().first("objAddRoundQuantity"));
    // Pressed at the button's centre and held for 90 frames before the lift; the default of 3
    // rounds may rise only to 4.
    app.pressAt(r.x + r.w / 2, r.y + r.h / 2);
    app.runFrames(90);
    app.releaseAt(r.x + r.w / 2, r.y + r.h / 2);
    app.runFrames(1);
    EXPECT_EQ(app.st().varRoundQuantity, 4);
}

TEST_F(ParameterScreen, CancelKeepsAnIntensityChangeThatTheFileGetsAtItsNextWrite) {
    app.runFrames(1);
    open();
    app.tap("objAddIntensity");
    app.tap("objCancel");
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_THAT(app.textsIn("objIntensity"), ::testing::Contains("1.1"));
    // Cancel leaves the raised intensity in the state but writes no file, so the file still holds
    // 1 until the explicit write below.
    EXPECT_EQ(app.iniValue("intensity", "Intensity"), "1");
    scrWriteIni(app.ctx());
    EXPECT_EQ(app.iniValue("intensity", "Intensity"), "1.1");
}

// A file without the two keys reads them as 0; the first step brings each
// within its limits.
TEST(ParameterScreenReadDefaults, ShowZeroAndOneStepGivesTheLowestValue) {
    TestApp first;
    first.startUp();
    std::string text = first.iniText();
    // Must match the written file to the letter, line ends included; the ASSERT in the loop stops
    // the test if the format or a default changes.
    const char* sections[] = {"[intensity]\nIntensity=1\n", "[roundquantity]\nRoundQuantity=3\n"};
    for (const char* section : sections) {
        const auto at = text.find(section);
        ASSERT_NE(at, std::string::npos) << section;
        text.erase(at, std::string(section).size());
    }
    // The file is changed before the second app starts, since that app reads it at start-up. This
    // is why the test doesn't use the fixture, whose app is already running when the body begins.
    testing::writeFile(first.iniPath(), text);

    TestApp app(first.settingsDirectory());
    app.startUp();
    app.open(ScreenId::rmWorkoutParameterSet);
    EXPECT_THAT(app.textsIn("objSetIntensity"), ::testing::Contains("0.0"));
    EXPECT_THAT(app.textsIn("objSetRoundQuantity"), ::testing::Contains("0"));
    app.tap("objSubIntensity");
    app.tap("objAddRoundQuantity");
    EXPECT_EQ(app.st().varIntensity, 0.1);
    EXPECT_EQ(app.st().varRoundQuantity, 1);
}

}  // namespace
}  // namespace vantora
