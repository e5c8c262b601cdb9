// The app with the keyboard alone: every setting reached and changed, the
// questions answered, the focus order of a screen, the ring only once a key
// is used, and no key reaching what stands under a question.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/focus_ring.hpp"
#include "shouts/shout_catalogue.hpp"
#include "storage/settings_ini.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using platform::Key;
using testing::TestApp;

// One step of a path: Tab until the named control has the focus, or a key
// going down and up (Escape is the back key the backends send for it).
struct Step {
    // A non-empty name wins over the other two fields in walk(), so an empty one marks the step as
    // a key press or a back.
    std::string tabTo;
    Key key = Key::Tab;
    bool back = false;
};
// Leaves key and back at their defaults, which walk() does not read for a step that has a name.
Step to(std::string name) { return {std::move(name)}; }
Step press(Key key) { return {"", key}; }
// The Tab here is only a filler: walk() looks at back before key, so no Tab is sent.
Step escape() { return {"", Key::Tab, true}; }

// Plays the steps in order, choosing by the first field that applies: a name to tab to, then back,
// then the key. A step that opens a screen can be followed directly by one that looks for a
// control there, because frames are run after each step.
void walk(TestApp& app, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        if (!s.tabTo.empty()) {
            app.tabTo(s.tabTo);
        } else if (s.back) {
            // A back step gets three frames of its own on top of the two that every step ends
            // with.
            app.back();
            app.runFrames(3);
        } else {
            app.pressKey(s.key);
        }
        app.runFrames(2);  // a screen asked for is entered and drawn
    }
}

// Reads the frequency stored for a shout in the section of the current workout, so with
// varWorkoutId at 7 it looks in "workoutdata7". The cast to int keeps decimals out of the section
// name. A missing key comes back as an empty string, which fails a comparison with a digit instead
// of throwing.
std::string shoutKeyOf(TestApp& app, double shoutId) {
    return app
        .iniValue("workoutdata" + std::to_string(static_cast<int>(app.st().varWorkoutId)),
                  shoutSettingsKey(shoutId))
        .value_or("");
}

// Puts the number into the state and then writes the settings file, because the statistics cases
// compare what the file holds, not what the state holds.
void setTotalRounds(TestApp& app, double rounds) {
    app.st().varTotalRounds = rounds;
    scrWriteIni(app.ctx());
}

// One journey through the app: before prepares the state, steps are walked, then the screen is
// compared with endsOn and check looks at the outcome. Both functions are called unconditionally,
// so neither may be left empty.
struct PathCase {
    const char* name;
    std::function<void(TestApp&)> before;  // on the main screen
    std::vector<Step> steps;
    ScreenId endsOn;
    std::function<void(TestApp&)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name when it fails;
// otherwise it would fall back to dumping the bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

// For cases that need no preparation. An empty std::function in its place would throw when the
// test calls it.
const auto nothing = [](TestApp&) {};
// Five is neither of the values a mistake could hide behind: after a reset the file must say 0,
// after a refusal still 5.
const auto statsReset = [](TestApp& app) { setTotalRounds(app, 5); };
// The shared beginning of the statistics cases, ending with the question open, so each case only
// adds its answer. It has to stand above kPaths, as do the two functions before it: globals in one
// source file are initialised in the order they are written, and kPaths copies them.
const std::vector<Step> toStatsQuestion{to("Stats"), press(Key::Enter), to("Reset Stats"),
                                        press(Key::Enter)};

// Takes the first list by value, so appending the answer leaves the shared beginning as it was for
// the next case.
std::vector<Step> joined(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Many names contain the current value, such as "Rounds 3" or "Round Length 05:00", so these paths
// depend on the defaults of a fresh app and break if a default changes. On the screen that opens,
// the control has a name without the value, such as "Rounds", and that is the one the next step
// looks for.
const std::vector<PathCase> kPaths{
    {"RoundsFromThreeToFourAndSave",
     nothing,
     {to("Rounds 3"), press(Key::Enter), to("Rounds"), press(Key::Up), to("Save"),
      press(Key::Enter)},
     ScreenId::rmMain,
     [](TestApp& app) { EXPECT_EQ(app.iniValue("roundquantity", "RoundQuantity"), "4"); }},
    {"ARoundLengthDigitTyped",
     nothing,
     {to("Round Length 05:00"), press(Key::Enter), to("Set Round Length, minute ones"),
      press(Key::Digit2), to("Save"), press(Key::Enter)},
     ScreenId::rmMain,
     [](TestApp& app) {
         // The round starts at 05:00 and the typed 2 replaces only the minute ones, giving 02:00.
         // The file and the text on display are checked separately, since saving has to update
         // both.
         EXPECT_EQ(app.iniValue("roundlength", "RoundMinuteOnes"), "2");
         EXPECT_EQ(app.st().varRoundLengthDisplay, "02:00");
     }},
    {"TheIntensityToItsHighest",
     nothing,
     {to("Intensity 1.0"), press(Key::Enter), to("Intensity"), press(Key::End), to("Save"),
      press(Key::Enter)},
     ScreenId::rmMain,
     [](TestApp& app) { EXPECT_EQ(app.iniValue("intensity", "Intensity"), "9.9"); }},
    {"TheRestLengthCancelled",
     nothing,
     {to("Rest Length 01:00"), press(Key::Enter), to("Set Rest Length, minute ones"),
      press(Key::PageUp), to("Cancel"), press(Key::Enter)},
     ScreenId::rmMain,
     [](TestApp& app) { EXPECT_EQ(app.iniValue("restlength", "RestMinuteOnes"), "1"); }},
    {"TheEndOfRoundWarningTime",
     nothing,
     {to("Settings"), press(Key::Enter), to("End Of Round Warning time 00:10"), press(Key::Enter),
      to("Set End Of Round Warning Time, second tens"), press(Key::Up), to("Save"),
      press(Key::Enter)},
     ScreenId::rmSettings,
     [](TestApp& app) {
         // The warning time starts at 00:10, so one step up on the second tens goes from 1 to 2.
         EXPECT_EQ(app.iniValue("endofroundwarning", "EndOfRoundSecondTens"), "2");
     }},
    {"ACueSwitchedOffWithSpace",
     nothing,
     {to("Settings"), press(Key::Enter), to("Start Of Round"), press(Key::Space)},
     ScreenId::rmSettings,
     [](TestApp& app) { EXPECT_EQ(app.iniValue("startofround", "StartOfRoundToggle"), "0"); }},
    // It flips as the key comes up, as under a finger that lifts.
    {"TheEndOfRestWarningSwitchedOff",
     nothing,
     {to("Settings"), press(Key::Enter), to("End Of Rest Warning"), press(Key::Enter)},
     ScreenId::rmSettings,
     [](TestApp& app) {
         EXPECT_EQ(app.iniValue("endofrestwarning", "EndOfRestWarningToggle"), "0");
     }},
    {"ACueSoundFromItsPicker",
     nothing,
     {to("Settings"), press(Key::Enter), to("Start Of Round sound Boxing - Start of Round"),
      press(Key::Enter), press(Key::Down), press(Key::Enter)},
     ScreenId::rmSettings,
     [](TestApp& app) {
         // One step down from "Boxing - Start of Round" lands on the next sound in the picker. The
         // file stores the sound's resource name, not the label shown to the user.
         EXPECT_EQ(app.iniValue("startofround", "StartOfRoundSound"), "sndSteelDrumStartOfRound");
     }},
    {"AShoutsFrequencyTyped",
     nothing,
     {to("Edit"), press(Key::Enter), to("Two, frequency 7"), press(Key::Enter), press(Key::Digit3)},
     ScreenId::rmEdit,
     [](TestApp& app) { EXPECT_EQ(shoutKeyOf(app, 1), "3"); }},
    {"AWorkoutsDefaultsRestored",
     nothing,
     {to("Edit"), press(Key::Enter), to("Two, frequency 7"), press(Key::Enter), press(Key::Digit3),
      to("Reset Workout"), press(Key::Enter), press(Key::Enter)},
     ScreenId::rmEdit,
     [](TestApp& app) { EXPECT_EQ(shoutKeyOf(app, 1), "7"); }},
    {"TheLastWorkoutOfTheList",
     nothing,
     {to("Workout Name Mixed Martial Arts"), press(Key::Enter), press(Key::Down), press(Key::End),
      press(Key::Enter)},
     ScreenId::rmMain,
     [](TestApp& app) { EXPECT_EQ(app.iniValue("workoutid", "workoutid"), "23"); }},
    {"TheStatisticsResetWithY", statsReset, joined(toStatsQuestion, {press(Key::Y)}),
     ScreenId::rmStats, [](TestApp& app) { EXPECT_EQ(app.iniValue("stats", "TotalRounds"), "0"); }},
    {"TheStatisticsKeptWithN", statsReset, joined(toStatsQuestion, {press(Key::N)}),
     ScreenId::rmStats,
     [](TestApp& app) {
         EXPECT_EQ(app.iniValue("stats", "TotalRounds"), "5");
         // Refusing must also remove the box, because a box that is still there keeps holding the
         // keys.
         EXPECT_EQ(app.rt().count("objResetStatsBox"), 0);
     }},
    {"TheStatisticsKeptWithEscape", statsReset, joined(toStatsQuestion, {escape()}),
     ScreenId::rmStats,
     [](TestApp& app) {
         // Escape is the back key, which would otherwise leave the screen. Here it only refuses
         // the question, so the case still ends on the statistics screen with the 5 rounds kept.
         EXPECT_EQ(app.iniValue("stats", "TotalRounds"), "5");
         EXPECT_EQ(app.rt().count("objResetStatsBox"), 0);
     }},
    {"TheStatisticsKeptWithTheFocusOnCancel", statsReset,
     joined(toStatsQuestion, {to("Cancel"), press(Key::Enter)}), ScreenId::rmStats,
     [](TestApp& app) { EXPECT_EQ(app.iniValue("stats", "TotalRounds"), "5"); }},
    {"HelpWithF1", nothing, {press(Key::F1)}, ScreenId::rmHelp, [](TestApp&) {}},
};

class KeyboardPath : public ::testing::TestWithParam<PathCase> {};

// Each case builds its own app. The frames before the preparation matter, because before expects
// the main screen to be showing already.
TEST_P(KeyboardPath, ReachesAndChangesTheSettingAlone) {
    TestApp app;
    app.startUp();
    app.runFrames(2);
    GetParam().before(app);
    walk(app, GetParam().steps);
    EXPECT_EQ(app.screenId(), GetParam().endsOn);
    GetParam().check(app);
}

// The case's name becomes part of the test's name, so it must be unique in the list and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Paths, KeyboardPath, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// The rate prompt at start-up, answered from the keyboard.
struct RateCase {
    const char* name;
    Step answer;
    const char* status;
    // The expected ratetrigger afterwards. The file starts with 60; putting the prompt off raises
    // it to 90, while the final answers leave it alone.
    const char* trigger;
    // Whether the answer tried to open an address; the test counts an attempt that was refused as
    // well as one that succeeded.
    bool storeOpened;
    bool saidSad;
};

void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }

// A user who has trained 100 minutes and was never asked.
void writeRatePromptDue(const testing::TempDir& dir) {
    // The 100 minutes lie above the trigger of 60 and the status is still unrated, which together
    // make the prompt due. Write this before the app starts, since the prompt is decided at
    // start-up.
    testing::writeFile(dir.file("vnt.ini"),
                       "[firstuse]\ninitialized=1\n[rate]\nratestatus=unrated\nratetrigger=60\n"
                       "[stats]\nTotalMinutes=100\n");
}

class RateByKey : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateByKey, AnswersThePrompt) {
    // Declared before the app so that it outlives it: locals are destroyed in reverse order, and
    // the app uses this directory.
    testing::TempDir dir;
    writeRatePromptDue(dir);
    TestApp app(dir.path());
    app.startUp();
    ASSERT_EQ(app.screenId(), ScreenId::rmRate);
    app.runFrames(1);
    walk(app, {GetParam().answer});
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_EQ(app.iniValue("rate", "ratestatus"), GetParam().status);
    EXPECT_EQ(app.iniValue("rate", "ratetrigger"), GetParam().trigger);
    // Opened and refused addresses are added up, so the result does not depend on whether the
    // backend accepts the address.
    EXPECT_EQ(app.backend().urls.opened.size() + app.backend().urls.refused.size(),
              GetParam().storeOpened ? 1u : 0u);
    EXPECT_EQ(app.backend().dialogs.messages,
              GetParam().saidSad ? std::vector<std::string>{":("} : std::vector<std::string>{});
}

// Yes and no both store "done" and keep the trigger at 60. Only the opened address and the sad
// message tell them apart, which is why the cases carry both flags.
INSTANTIATE_TEST_SUITE_P(
    Answers, RateByKey,
    ::testing::Values(RateCase{"YRates", press(Key::Y), "done", "60", true, false},
                      RateCase{"EnterRates", press(Key::Enter), "done", "60", true, false},
                      RateCase{"NIsNever", press(Key::N), "done", "60", false, true},
                      RateCase{"EscapeIsLater", escape(), "later", "90", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Tab alone only moves the focus: the prompt still waits for an answer.
TEST(RateByKeyTab, TheFocusOnLaterAndSpaceIsLater) {
    testing::TempDir dir;
    writeRatePromptDue(dir);
    TestApp app(dir.path());
    app.startUp();
    app.tabTo("Later");
    EXPECT_EQ(app.screenId(), ScreenId::rmRate);
    app.pressKey(Key::Space);
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_EQ(app.iniValue("rate", "ratestatus"), "later");
}

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        app.runFrames(2);
    }
    // Collects the names Tab visits until the first one comes round again; that repeat is not
    // added. With a single control the second Tab already returns to it, giving a list of one. The
    // limit of 40 ends the loop if the focus never returns, and the overlong list then fails the
    // comparison. Afterwards the focus is back on the first control.
    std::vector<std::string> tabOrder(bool shift = false) {
        std::vector<std::string> names;
        for (int i = 0; i < 40; ++i) {
            app.pressKey(Key::Tab, shift);
            if (!names.empty() && app.focusedName() == names.front()) break;
            names.push_back(app.focusedName());
        }
        return names;
    }
    // Recognises the ring by its colour among the filled rectangles the renderer recorded.
    bool ringDrawn() {
        for (const auto& r : app.backend().renderer.rects)
            if (r.filled && r.color == platform::kFocusRingColor) return true;
        return false;
    }
    TestApp app;
};

TEST_F(Keyboard, TabGoesThroughTheMainScreenInReadingOrderAndRoundAgain) {
    const std::vector<std::string> order{"Workout Name Mixed Martial Arts",
                                         "Round Length 05:00",
                                         "Rest Length 01:00",
                                         "Rounds 3",
                                         "Intensity 1.0",
                                         "Start",
                                         "Reset",
                                         "Timer",
                                         "Settings",
                                         "Edit",
                                         "Help",
                                         "Share",
                                         "Stats"};
    // Equality also proves the wrap: without it tabOrder() would go on to 40 names instead of
    // stopping at these 13.
    EXPECT_EQ(tabOrder(), order);
}

TEST_F(Keyboard, ShiftTabGoesTheOtherWayFromTheLast) {
    // Nothing has the focus yet, so going backwards enters the order at its end.
    app.pressKey(Key::Tab, true);
    EXPECT_EQ(app.focusedName(), "Stats");
    app.pressKey(Key::Tab, true);
    EXPECT_EQ(app.focusedName(), "Share");
}

TEST_F(Keyboard, TheArrowsGoToTheNearestControlThatWay) {
    app.tabTo("Round Length 05:00");
    struct Move {
        Key key;
        const char* to;
    };
    // Each move starts where the one before it landed, so the order of this list matters: down
    // from the round length to Start, right to Reset, up to the intensity, left to the rounds, up
    // to the workout name.
    for (const Move& m :
         {Move{Key::Down, "Start"}, Move{Key::Right, "Reset"}, Move{Key::Up, "Intensity 1.0"},
          Move{Key::Left, "Rounds 3"}, Move{Key::Up, "Workout Name Mixed Martial Arts"}}) {
        app.pressKey(m.key);
        EXPECT_EQ(app.focusedName(), m.to);
    }
}

TEST_F(Keyboard, TheRingShowsOnlyOnceAKeyIsUsedAndATouchHidesIt) {
    EXPECT_FALSE(ringDrawn());
    app.pressKey(Key::Tab);
    EXPECT_TRUE(ringDrawn());
    app.tapAt(360, 660);  // the rest timer, which does nothing
    EXPECT_FALSE(ringDrawn());
    // The touch drops the focus itself, not just the ring around it.
    EXPECT_EQ(app.focusedName(), "");
}

TEST_F(Keyboard, TheRingStandsAroundTheFocusedControl) {
    app.tabTo("Start");
    const platform::Rect start = app.rt().bounds(*app.rt().first("objStartButton"));
    bool around = false;
    // The strict comparisons require the ring to extend beyond the control, so a rectangle of
    // exactly the control's size would not count.
    for (const auto& r : app.backend().renderer.rects)
        if (r.color == platform::kFocusRingColor && r.rect.x < start.x && r.rect.y < start.y &&
            r.rect.x + r.rect.w > start.x + start.w)
            around = true;
    EXPECT_TRUE(around);
}

// Space presses the focused control; with nothing focused it is the start
// control's.
TEST_F(Keyboard, SpaceOnAFocusedFieldOpensItAndStartsNothing) {
    app.tabTo("Rounds 3");
    app.pressKey(Key::Space);
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), ScreenId::rmWorkoutParameterSet);
    EXPECT_EQ(app.st().varRoundTimerRunning, 0);
}

TEST_F(Keyboard, HoldingEnterOnStartPausesAsAFingerDoes) {
    app.tabTo("Start");
    app.keyDown(Key::Enter);
    EXPECT_EQ(app.st().varRoundTimerRunning, 1);
    // The app runs 60 frames a second, so this holds the key a little over a second. The pause is
    // checked before the key comes up, which shows that the hold causes it and not the release.
    app.runFrames(70);
    EXPECT_EQ(app.st().varRoundTimerRunning, 0);
    app.keyUp(Key::Enter);
}

TEST_F(Keyboard, WhileACountdownRunsOnlyStartTakesTheFocus) {
    // With nothing focused, Space belongs to the start control and starts the round. That control
    // is then renamed, so its new name is the one expected below.
    app.pressKey(Key::Space);
    EXPECT_EQ(tabOrder(), std::vector<std::string>{"Running. Hold to pause"});
}

// A question's box holds the keys: the focus stays among its answers and
// keys reach nothing under it, not even the menu bar above the box.
TEST_F(Keyboard, AQuestionsBoxHoldsTheKeys) {
    app.open(ScreenId::rmStats);
    app.tabTo("Reset Stats");
    app.pressKey(Key::Enter);
    ASSERT_EQ(app.rt().count("objResetStatsBox"), 1);
    EXPECT_EQ(tabOrder(), (std::vector<std::string>{"OK", "Cancel"}));
    // On the main screen F1 opens the help, so staying on the statistics shows that the box kept
    // the key from the app.
    app.pressKey(Key::F1);
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), ScreenId::rmStats);
    std::vector<std::string> mirrored;
    // The list for assistive technology also contains the question's text, which Tab skips because
    // it is not an answer.
    for (const auto& item : app.rt().accessList()) mirrored.push_back(item.access.name);
    EXPECT_EQ(mirrored, (std::vector<std::string>{"Reset all statistics?", "OK", "Cancel"}));
}

// The tens of the seconds go from 0 to 5, since a minute ends at 59. End jumps to 5, Up does not
// wrap round to 0, typing 8 leaves the 5 standing, and Home goes back to 0.
TEST_F(Keyboard, ADigitWheelStepsWithinItsDigits) {
    app.open(ScreenId::rmWorkoutParameterSet);
    app.tabTo("Set Round Length, second tens");
    app.pressKey(Key::End);
    EXPECT_EQ(app.st().varRoundSecondTensTemp, 5);
    app.pressKey(Key::Up);
    EXPECT_EQ(app.st().varRoundSecondTensTemp, 5);
    app.pressKey(Key::Digit8);
    EXPECT_EQ(app.st().varRoundSecondTensTemp, 5);
    app.pressKey(Key::Home);
    EXPECT_EQ(app.st().varRoundSecondTensTemp, 0);
}

// The editor's list scrolls to the row the keys move to, clear of the menu
// bar, whose press would be the bar's.
TEST_F(Keyboard, AFocusedRowOfTheEditorIsScrolledIntoView) {
    app.open(ScreenId::rmEdit);
    app.tabTo("One, frequency 4");
    // Jumps to the last row of the list, which makes the view scroll.
    app.pressKey(Key::End);
    app.runFrames(1);
    const platform::Control* row = app.rt().focused();
    ASSERT_NE(row, nullptr);
    const platform::Rect r = app.rt().bounds(*row);
    const platform::Rect& shown = app.rt().currentView().area;
    EXPECT_GE(r.y, shown.y);
    // The row's lower edge must not pass the top of the menu bar. The Enter below then shows that
    // the press reaches the row, as it opens the number picker.
    EXPECT_LE(r.y + r.h, app.rt().first("objMenuBackground")->y);
    app.pressKey(Key::Enter);
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), ScreenId::rmNumberPicker);
}

TEST_F(Keyboard, KeysTheFocusLeavesScrollTheHelp) {
    app.open(ScreenId::rmHelp);
    app.pressKey(Key::PageDown);
    const double paged = app.rt().currentView().area.y;
    EXPECT_GT(paged, 0);
    app.pressKey(Key::End);
    // End has to go further than one page, so this relies on the help text being longer than what
    // a single PageDown uncovers.
    EXPECT_GT(app.rt().currentView().area.y, paged);
    app.pressKey(Key::Home);
    EXPECT_EQ(app.rt().currentView().area.y, 0);
}

// What assistive technology activates is a tap on the control.
TEST_F(Keyboard, AMirroredControlActivatedStartsTheRound) {
    const std::vector<platform::AccessItem> items = app.rt().accessList();
    int start = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].access.name == "Start") start = static_cast<int>(i);
    // Checked before the cast below: a start of -1 would turn into a huge index.
    ASSERT_GE(start, 0);
    EXPECT_EQ(items[static_cast<std::size_t>(start)].access.role, platform::Role::Button);
    // accessControl() takes a position in the access list, so the index found by name above is
    // used before any frame can change that list.
    app.rt().activate(*app.rt().accessControl(start));
    app.runFrames(3);
    EXPECT_EQ(app.st().varRoundTimerRunning, 1);
}

}  // namespace
}  // namespace vantora
