// The workout editor, its frequency picker and the reset-workout dialog:
// the rows of the current workout, a picked frequency stored at once and the
// editor back where it was, button 4 acting on release, the dialog's OK and
// Cancel, and the press rule where the dialog lies over the rows.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "editing/editor_rows.hpp"
#include "editing/frequency_picker_screen.hpp"
#include "shouts/shout_catalogue.hpp"
#include "shouts/workout_catalogue.hpp"
#include "storage/settings_ini.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

// The highest the editor's list can scroll: 100 below the stopper under the
// 67th row.
constexpr double kLowestTop = 560 + 67 * 80 - 1280 + 100;

// Starts the app with workout 1 current and leaves it in the editor, opened the way a user would
// from the main menu. GoogleTest builds a new fixture for each test, so frequencies, scroll
// position and sounds do not carry over from one test to the next.
class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        app.st().varWorkoutId = 1;  // "Punching Combinations"
        scrWriteIni(app.ctx());
        app.runFrames(1);
        openFromMenu();
    }
    // Works from the main menu or from a screen whose menu bar has the main button, so tests also
    // call it to leave the editor and come back. A failed ASSERT here returns from this helper
    // alone; the calling test goes on.
    void openFromMenu() {
        if (app.screenId() != ScreenId::rmMain) {
            app.tap("objMainButton");
            ASSERT_EQ(app.screenId(), ScreenId::rmMain);
        }
        app.tap("objEditButton");
        ASSERT_EQ(app.screenId(), ScreenId::rmEdit);
        app.runFrames(1);
    }
    // Takes a pointer so that the result of field() or first() can be passed straight in: a
    // control that is missing fails with the current screen's number instead of being
    // dereferenced.
    void tap(const platform::Control* c) {
        ASSERT_NE(c, nullptr) << "on " << ::testing::PrintToString(app.screenId());
        app.tap(*c);
    }
    // Looks the field up by its shout id, a whole number held in a double, so the exact comparison
    // holds. Gives nullptr when no row matches. Tests call it again after a screen change rather
    // than keep the pointer.
    objFreqSelector* field(double shoutId) {
        for (platform::Control* c : app.rt().find("objFreqSelector")) {
            auto* f = dynamic_cast<objFreqSelector*>(c);
            if (f->shoutId == shoutId) return f;
        }
        return nullptr;
    }
    // Sets the view directly, without a gesture, and runs a frame so that the screen can respond
    // to the new position before the test goes on.
    void scrollTo(double top) {
        app.rt().currentView().area.y = top;  // as a swipe would leave it
        app.runFrames(1);
    }
    double top() { return app.rt().currentView().area.y; }
    // Reads the settings file rather than the app's state, which proves that a value was really
    // written. An absent entry comes back as an empty optional, which equals no string, so the
    // comparison fails cleanly.
    std::optional<std::string> stored(int workout, std::size_t shoutId) {
        return app.iniValue("workoutdata" + std::to_string(workout), shoutSettingsKey(shoutId));
    }
    TestApp app;
};

TEST_F(Editor, ShowsEveryShoutOfTheCurrentWorkoutWithItsFrequency) {
    const auto names = app.rt().find("objShoutName");
    const auto fields = app.rt().find("objFreqSelector");
    ASSERT_EQ(names.size(), 67u);
    ASSERT_EQ(fields.size(), 67u);
    const double firstFour[] = {4, 7, 7, 4};
    // Relies on find() returning the rows in shout order: row i starts at 560 + 80 * i, so the
    // last, row 66, starts at 5840 and ends at 5920.
    for (std::size_t i = 0; i < 67; ++i) {
        const auto& f = dynamic_cast<const objFreqSelector&>(*fields[i]);
        EXPECT_EQ(f.shoutId, static_cast<double>(i));
        // The test on i comes first so that firstFour is never read past its four entries; the
        // other 63 shouts start at 0.
        EXPECT_EQ(f.value, i < 4 ? firstFour[i] : 0) << i;
        EXPECT_EQ(f.y, 560 + 80 * static_cast<double>(i));
        EXPECT_EQ(names[i]->y, f.y);
        EXPECT_LT(names[i]->x, f.x);
    }
    EXPECT_NE(app.drawnText("One"), nullptr);
    EXPECT_NE(app.drawnText("Reaction Time (7 sec)"), nullptr);
    EXPECT_NE(app.drawnText("Edit Workout"), nullptr);
}

struct PickCase {
    std::size_t shoutId;
    double scrolledTo;
    int digit;
};

// GoogleTest prints a failing parameter through this operator. It has to stay in the same
// namespace as the struct to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const PickCase& c) {
    return out << "shout " << c.shoutId << " at " << c.scrolledTo << " → " << c.digit;
}

class Picking : public Editor, public ::testing::WithParamInterface<PickCase> {};

TEST_P(Picking, StoresTheFrequencyAtOnceAndReopensAtTheSameRow) {
    const PickCase& c = GetParam();
    scrollTo(c.scrolledTo);
    tap(field(static_cast<double>(c.shoutId)));
    ASSERT_EQ(app.screenId(), ScreenId::rmNumberPicker);
    app.tap("objNumberButton" + std::to_string(c.digit));
    ASSERT_EQ(app.screenId(), ScreenId::rmEdit);
    // The file is checked before the editor is left, so the value must have been written by the
    // pick itself and not by a later change of screen.
    EXPECT_EQ(stored(1, c.shoutId), std::to_string(c.digit));
    EXPECT_EQ(top(), c.scrolledTo);
    EXPECT_EQ(field(static_cast<double>(c.shoutId))->value, c.digit);

    // The same place again after a visit elsewhere through the menu bar.
    app.tap("objStatsButton");
    openFromMenu();
    EXPECT_EQ(top(), c.scrolledTo);
}

// A row near the top, one in the middle and one near the end, where kLowestTop comes to 4740. The
// digits are the two extremes and 4, the one button that acts on release.
INSTANTIATE_TEST_SUITE_P(Rows, Picking,
                         ::testing::Values(PickCase{1, 100, 0},  // "Two"
                                           PickCase{30, 1900, 4}, PickCase{64, kLowestTop, 9}));

TEST_F(Editor, APickedFrequencySurvivesARestart) {
    tap(field(1));
    app.tap("objNumberButton0");
    // A second app on the same settings directory stands in for the restart. Shout 1 starts at 7,
    // so the 0 read below can only come from the file, and shout 0 keeping its 4 shows that its
    // neighbour was left alone.
    TestApp again(app.settingsDirectory());
    again.startUp();
    again.rt().gotoScreen(screenIndex(ScreenId::rmEdit));
    again.runFrames(1);
    ASSERT_EQ(again.screenId(), ScreenId::rmEdit);
    // The outer index counts from 0 while workout ids count from 1, so workout 1 is at(0).
    EXPECT_EQ(again.st().arrWorkoutData.at(0).at(1), 0);
    EXPECT_EQ(again.st().arrWorkoutData.at(0).at(0), 4);
}

TEST_F(Editor, ARememberedPositionBeyondTheListOpensAtItsEnd) {
    // Set while the editor is still open, so the test also depends on the way out through the main
    // menu not overwriting it. On reopening, 99999 is cut to 4740.
    app.st().varEditPositionTracker = 99999;
    openFromMenu();
    EXPECT_EQ(top(), kLowestTop);
}

TEST_F(Editor, ADragOnTheNamesScrollsTheList) {
    const platform::Rect r = app.rt().bounds(*app.rt().find("objShoutName").at(5));
    app.pressAt(r.x + 50, r.y + 30);
    app.runFrames(1);
    app.moveTo(r.x + 50, r.y + 30 - 400);
    // The finger rests for three frames after one move of 400. The list must end at exactly 400:
    // the movement counts once, not again in each frame, which would give 1200.
    app.runFrames(3);
    app.releaseAt(r.x + 50, r.y + 30 - 400);
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), ScreenId::rmEdit);
    EXPECT_EQ(top(), 400);
}

// The list runs on under the menu bar; a tap on the bar is only the bar's.
TEST_F(Editor, ATapOnTheMenuBarIsNotATapOnTheRowBeneath) {
    const platform::Control* stats = app.rt().first("objStatsButton");
    const platform::Rect r = app.rt().bounds(*stats);
    // Rows are matched by exact id, so this holds only if the bar's top edge falls exactly on the
    // start of a row; a top of 1200, say, would give row 8. It makes sure there is a field beneath
    // for the tap to hit by mistake.
    ASSERT_NE(field((r.y - 560) / 80), nullptr);
    app.clearSounds();
    tap(stats);
    EXPECT_EQ(app.screenId(), ScreenId::rmStats);
    EXPECT_EQ(app.st().varEditPositionTracker, 0);
    EXPECT_EQ(app.soundNames(), (std::vector<std::string>{"sndButton", "sndButton"}));
}

struct ButtonCase {
    int digit;
    bool actsOnPress;
};

std::ostream& operator<<(std::ostream& out, const ButtonCase& c) { return out << c.digit; }

class NumberButtons : public Editor, public ::testing::WithParamInterface<ButtonCase> {
protected:
    // The base SetUp has to run first, since it opens the editor that holds the field. Sounds are
    // cleared last so that the test counts only those of the number button.
    void SetUp() override {
        Editor::SetUp();
        tap(field(20));
        ASSERT_EQ(app.screenId(), ScreenId::rmNumberPicker);
        app.clearSounds();
    }
};

TEST_P(NumberButtons, SetTheirDigitOnPressOrOnlyOnReleaseForFour) {
    const ButtonCase& c = GetParam();
    const platform::Control* button = app.rt().first("objNumberButton" + std::to_string(c.digit));
    ASSERT_NE(button, nullptr);
    const platform::Rect r = app.rt().bounds(*button);
    app.pressAt(r.x + r.w / 2, r.y + r.h / 2);
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), c.actsOnPress ? ScreenId::rmEdit : ScreenId::rmNumberPicker);
    // For the digits that act on press, the editor is already back when the finger lifts. The lift
    // must not set off anything there: the screen stays and the single click remains the only
    // sound.
    app.releaseAt(r.x + r.w / 2, r.y + r.h / 2);
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), ScreenId::rmEdit);
    EXPECT_EQ(stored(1, 20), std::to_string(c.digit));
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
}

INSTANTIATE_TEST_SUITE_P(Digits, NumberButtons,
                         ::testing::Values(ButtonCase{0, true}, ButtonCase{1, true},
                                           ButtonCase{2, true}, ButtonCase{3, true},
                                           ButtonCase{4, false}, ButtonCase{5, true},
                                           ButtonCase{6, true}, ButtonCase{7, true},
                                           ButtonCase{8, true}, ButtonCase{9, true}));

TEST_F(Editor, ButtonFourSlidOffBeforeTheLiftSetsNothing) {
    tap(field(1));
    app.clearSounds();
    // Taken after the picker has opened, so the comparison covers just the press, the slide and
    // the lift.
    const std::string before = app.iniText();
    const platform::Rect r = app.rt().bounds(*app.rt().first("objNumberButton4"));
    app.pressAt(r.x + r.w / 2, r.y + r.h / 2);
    app.runFrames(1);
    // 60 units left of the button's edge, with a frame of its own so that the app sees the finger
    // off the button before it is lifted.
    app.moveTo(r.x - 60, r.y + r.h / 2);
    app.runFrames(1);
    app.releaseAt(r.x - 60, r.y + r.h / 2);
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), ScreenId::rmNumberPicker);
    EXPECT_EQ(app.iniText(), before);
    EXPECT_TRUE(app.soundNames().empty());
}

TEST_F(Editor, ThePickerShowsTheShoutsNameInsideItsOutline) {
    tap(field(25));
    app.runFrames(1);
    const auto& r = app.backend().renderer;
    const platform::headless::DrawnText* name = nullptr;
    // Points into the renderer's own list of texts, so it has to be used before another frame is
    // run.
    for (const auto& t : r.texts)
        if (t.text == "Left Hook-Right Straight") name = &t;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->font, platform::Font::Medium);
    const platform::Size size = app.backend().renderer.measureText(name->font, name->text, 0);
    const platform::Control& label = *app.rt().first("objLabelShoutName");
    // With exactly one rectangle drawn, rects[0] is sure to be the outline.
    ASSERT_EQ(r.rects.size(), 1u);
    const platform::Rect outline = r.rects[0].rect;
    EXPECT_FALSE(r.rects[0].filled);
    // The outline reaches 0.6 of the text's size from the label to each side, 1.2 times the text
    // in all. A name 200 wide gets a box 240 wide, 20 to spare on the left and right.
    EXPECT_DOUBLE_EQ(outline.x, label.x - 0.6 * size.w);
    EXPECT_DOUBLE_EQ(outline.x + outline.w, label.x + 0.6 * size.w);
    EXPECT_DOUBLE_EQ(outline.y, label.y - 0.6 * size.h);
    EXPECT_DOUBLE_EQ(outline.y + outline.h, label.y + 0.6 * size.h);
    EXPECT_DOUBLE_EQ(name->x, label.x - size.w / 2) << "centred on the label";
    EXPECT_NE(app.drawnText("Select Frequency"), nullptr);
    EXPECT_NE(app.drawnText("0 = Never / 9 = Often"), nullptr);
}

TEST_F(Editor, BackFromThePickerChangesNothing) {
    scrollTo(700);
    tap(field(12));
    const std::string before = app.iniText();
    app.back();
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), ScreenId::rmEdit);
    EXPECT_EQ(app.iniText(), before);
    EXPECT_EQ(top(), 700);
}

// Workout 1 with two frequencies changed, scrolled a little, dialog open.
class ResetDialog : public Editor {
protected:
    // The picks come before the scroll because each one leaves the editor and returns to it. Both
    // differ from the defaults, 9 against 4 and 5 against 0, so a reset shows. The scroll to 120
    // lets tests tell a list sent back to the top from one left in place.
    void SetUp() override {
        Editor::SetUp();
        pick(0, 9);
        pick(40, 5);
        scrollTo(120);
        app.tap("objResetWorkout");
        ASSERT_EQ(app.rt().count("objResetConfirmationBox"), 1);
        app.clearSounds();
    }
    void pick(double shoutId, int digit) {
        tap(field(shoutId));
        app.tap("objNumberButton" + std::to_string(digit));
    }
    // The named control must be on the current screen, as the result of first() is used directly.
    platform::Rect boundsOf(const char* name) { return app.rt().bounds(*app.rt().first(name)); }
};

TEST_F(ResetDialog, StandsInTheMiddleOfTheScreensAreaWhereverTheListHasScrolled) {
    const platform::Rect box = boundsOf("objResetConfirmationBox");
    EXPECT_EQ(box.x + box.w / 2, 360);
    // The list stands at 120 here; a box that moved with it would have its centre at 760.
    EXPECT_EQ(box.y + box.h / 2, 640);
    EXPECT_EQ(boundsOf("objOkReset").x, 360 - 260);
    EXPECT_EQ(boundsOf("objOkReset").y, 640 + 25);
    EXPECT_EQ(boundsOf("objCancelReset").x, 360 + 15);
    EXPECT_EQ(boundsOf("objCancelReset").y, 640 + 25);
}

TEST_F(ResetDialog, OkRestoresEveryDefaultAndShowsTheListFromTheTop) {
    app.tap("objOkReset");
    EXPECT_EQ(app.screenId(), ScreenId::rmEdit);
    EXPECT_EQ(stored(1, 0), "4");
    EXPECT_EQ(stored(1, 40), "0");
    EXPECT_EQ(app.st().arrWorkoutData.at(0), defaultFrequencies(1));
    EXPECT_EQ(top(), 0);
    EXPECT_EQ(app.rt().count("objResetConfirmationBox"), 0);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
}

TEST_F(ResetDialog, CancelChangesNothingAndShowsTheListFromTheTop) {
    const std::string before = app.iniText();
    app.tap("objCancelReset");
    EXPECT_EQ(app.screenId(), ScreenId::rmEdit);
    EXPECT_EQ(app.iniText(), before);
    // The picked 9 is still shown, so Cancel drops the reset and not the earlier edits.
    EXPECT_EQ(field(0)->value, 9);
    EXPECT_EQ(top(), 0);
    EXPECT_EQ(app.rt().count("objResetConfirmationBox"), 0);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
}

TEST_F(ResetDialog, CancelActsOnlyWhenTheFingerIsLiftedOverIt) {
    const platform::Rect r = boundsOf("objCancelReset");
    app.pressAt(r.x + 20, r.y + 20);
    app.runFrames(1);
    // Still there a frame after the press, so Cancel does not act on touch alone.
    EXPECT_EQ(app.rt().count("objCancelReset"), 1);
    app.moveTo(r.x - 200, r.y + 20);
    app.runFrames(1);
    app.releaseAt(r.x - 200, r.y + 20);
    app.runFrames(1);
    EXPECT_EQ(app.rt().count("objCancelReset"), 1);
    // Closing the dialog sends the list to 0, so 120 confirms that nothing was closed.
    EXPECT_EQ(top(), 120);
}

// The dialog holds the screen: the reset button beside it opens no second one.
TEST_F(ResetDialog, AnotherPressOfResetOpensNoSecondDialog) {
    app.clearSounds();
    app.tap("objResetWorkout");
    EXPECT_EQ(app.rt().count("objResetConfirmationBox"), 1);
    EXPECT_EQ(app.rt().count("objOkReset"), 1);
    EXPECT_EQ(app.rt().count("objCancelReset"), 1);
    EXPECT_TRUE(app.soundNames().empty());
}

struct UnderDialogCase {
    const char* where;
    double x, y;  // in the list's units
    ScreenId screen;
};

std::ostream& operator<<(std::ostream& out, const UnderDialogCase& c) { return out << c.where; }

class UnderTheDialog : public ResetDialog, public ::testing::WithParamInterface<UnderDialogCase> {};

// While the dialog is up no field reacts, under its box or beside it; only
// its Cancel (and OK) act.
TEST_P(UnderTheDialog, NoFrequencyFieldReacts) {
    const UnderDialogCase& c = GetParam();
    // Turns a height into the row it falls in: 650 gives 90 / 80, rounded down to row 1, and 900
    // gives row 4.
    const double shoutId = std::floor((c.y - 560) / 80);
    ASSERT_NE(field(shoutId), nullptr);
    const platform::Rect f = app.rt().bounds(*field(shoutId));
    // Checks that the point really lies on the field. Without this, a case that missed the field
    // would pass without testing anything.
    ASSERT_TRUE(c.x >= f.x && c.x < f.x + f.w && c.y >= f.y && c.y < f.y + f.h) << c.where;
    app.tapAt(c.x, c.y);
    EXPECT_EQ(app.screenId(), c.screen);
    if (app.screenId() == ScreenId::rmNumberPicker) {
        EXPECT_EQ(app.st().varUpdateFrequencyIndex, shoutId);
    }
}

// The points fall on rows 1, 1, 0 and 4. In all four the editor stays on the screen, whether the
// tap closes the dialog or does nothing.
INSTANTIATE_TEST_SUITE_P(
    Points, UnderTheDialog,
    ::testing::Values(UnderDialogCase{"beside Cancel", 560, 650, ScreenId::rmEdit},
                      UnderDialogCase{"on Cancel", 600, 700, ScreenId::rmEdit},
                      UnderDialogCase{"under the box's right edge", 630, 580, ScreenId::rmEdit},
                      UnderDialogCase{"below the box", 600, 900, ScreenId::rmEdit}));

TEST_F(ResetDialog, ATapOnCancelOverAFieldClosesTheDialogWithoutOpeningThePicker) {
    // The point lies on Cancel, which starts at 375, 665, and also on the field of row 1, which
    // runs from 640 to 720. One tap must reach the button alone.
    app.tapAt(600, 700);
    EXPECT_EQ(app.screenId(), ScreenId::rmEdit);
    EXPECT_EQ(app.rt().count("objResetConfirmationBox"), 0);
    EXPECT_EQ(top(), 0);
}

}  // namespace
}  // namespace vantora
