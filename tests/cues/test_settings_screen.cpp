// The timer settings screen: what each row shows and where it stands, the
// five toggles (four flip on the press, the end-of-rest warning one on the
// lift), the click and write of every opening, and the fields that lead on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;
using S = AppState;

// The tests compare the settings screen with the app state in both directions: state put in before
// an opening must show in the fields and toggles, and touches must change the state, the toggle's
// frame, the sounds played and the stored file. The row table drives the text and layout checks,
// while two parameterised suites repeat the same steps for each toggle and for each field that
// leads to another screen. Where storage matters, a second app is started on the same settings
// directory.
struct Row {
    const char* label;
    const char* labelName;
    const char* toggle;
    const char* soundField;
    const char* timeField;  // nullptr for the two cues without a time
};

// The order matters: the layout test takes the label of the following entry as the lower bound for
// the current row.
const Row kRows[] = {
    {"Start Of Round", "objLabelStartOfRound", "objStartOfRoundSoundToggle",
     "objStartOfRoundSoundSelection", nullptr},
    {"End Of Round", "objLabelEndOfRound", "objEndOfRoundSoundToggle",
     "objEndOfRoundSoundSelection", nullptr},
    {"End Of Round Warning", "objLabelEndOfRoundWarning", "objEndOfRoundWarningToggle",
     "objEndOfRoundWarningSelection", "objEndOfRoundWarningTime"},
    {"End Of Rest Warning", "objLabelEndOfRestWarning", "objEndOfRestWarningToggle",
     "objEndOfRestWarningSelection", "objEndOfRestWarningTime"},
    {"Repeating Chime", "objLabelRepeatingChime", "objRepeatingChimeToggle",
     "objRepeatingChimeSelection", "objRepeatingChimeTime"},
};

struct Point {
    double x = 0, y = 0;
};

Point centre(const platform::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// True when one rectangle ends at or before the start of the other on either axis, so shared edges
// are allowed.
bool apart(const platform::Rect& a, const platform::Rect& b) {
    return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
}

class SettingsScreen : public ::testing::Test {
protected:
    // Only starts the app. Each test opens the screen itself, so that it can change the state
    // beforehand.
    void SetUp() override { app.startUp(); }
    platform::Rect boundsOf(const char* name) {
        const platform::Control* c = app.rt().first(name);
        EXPECT_NE(c, nullptr) << name;
        return c ? app.rt().bounds(*c) : platform::Rect{};
    }
    // Gives the frame the control shows: for these toggles 0 means on and 1 means off. The control
    // must exist on the current screen, as the pointer is not checked.
    int look(const char* name) { return app.rt().first(name)->frame; }
    // Leaves the finger down, so a test can look at the state between press and lift; releaseAt
    // ends the touch. The frame run lets the app handle the press before anything is compared.
    void press(const char* name) {
        const Point p = centre(boundsOf(name));
        app.pressAt(p.x, p.y);
        app.runFrames(1);
    }
    void releaseAt(const Point& p) {
        app.releaseAt(p.x, p.y);
        app.runFrames(1);
    }

    TestApp app;
};

// Every field shows its own cue: each cue is given a value no other has.
TEST_F(SettingsScreen, EachRowShowsItsOwnCuesSoundAndTime) {
    S& st = app.st();
    st.varStartOfRoundSound = "sndPianoStartOfRound";
    st.varEndOfRoundSound = "sndGuitarEndOfRound";
    st.varEndOfRoundWarningSound = "sndSteelDrumEndOfRoundWarning";
    // Unlike the other four, this name has no description to show, so its field is expected to
    // read "Not Found".
    st.varEndOfRestWarningSound = "snd3ABeeps";
    st.varRepeatingChimeSound = "sndBoxingRepeatingChime";
    st.varEndOfRoundLengthDisplay = "00:07";
    st.varEndOfRestLengthDisplay = "00:08";
    st.varRepeatingChimeLengthDisplay = "01:30";
    app.open(ScreenId::rmSettings);
    using V = std::vector<std::string>;
    EXPECT_EQ(app.textsIn("objStartOfRoundSoundSelection"), V{"Piano - Start of Round"});
    EXPECT_EQ(app.textsIn("objEndOfRoundSoundSelection"), V{"Guitar - End of Round"});
    EXPECT_EQ(app.textsIn("objEndOfRoundWarningSelection"), V{"Organ - End Round Warning"});
    EXPECT_EQ(app.textsIn("objEndOfRestWarningSelection"), V{"Not Found"});
    EXPECT_EQ(app.textsIn("objRepeatingChimeSelection"), V{"Boxing - Repeating Chime"});
    EXPECT_EQ(app.textsIn("objEndOfRoundWarningTime"), V{"00:07"});
    EXPECT_EQ(app.textsIn("objEndOfRestWarningTime"), V{"00:08"});
    EXPECT_EQ(app.textsIn("objRepeatingChimeTime"), V{"01:30"});
    for (const Row& row : kRows) EXPECT_EQ(app.textsIn(row.labelName), V{row.label});
    // Goes through all the text drawn, not just the rows, so a stray text in the wrong font fails
    // too. Only the title is Medium.
    for (const auto& t : app.backend().renderer.texts) {
        const bool title = t.text == "Timer Settings";
        EXPECT_EQ(t.font, title ? platform::Font::Medium : platform::Font::Small) << t.text;
    }
    EXPECT_NE(app.rt().first("objLabelTimerSettings"), nullptr);
}

// Rows in the order of the cues, each under its label and above the next
// one, then the volume's row; nothing overlaps, and everything lies on the
// screen above the menu bar.
TEST_F(SettingsScreen, RowsStandInOrderApartAndAboveTheMenuBar) {
    app.open(ScreenId::rmSettings);
    // The volume row is not in kRows, so its two controls are added by hand.
    std::vector<const char*> names{"objLabelVolumeRow", "objVolumeField"};
    // The two cues without a time carry a nullptr there, which has to be left out because each
    // collected name is looked up later.
    for (const Row& row : kRows)
        for (const char* n : {row.labelName, row.toggle, row.soundField, row.timeField})
            if (n) names.push_back(n);
    for (const char* a : names) {
        const platform::Rect ra = boundsOf(a);
        EXPECT_GE(ra.x, 0) << a;
        EXPECT_LE(ra.x + ra.w, 720) << a;
        EXPECT_GT(ra.y, boundsOf("objLabelTimerSettings").y) << a;
        EXPECT_LE(ra.y + ra.h, 1190) << a;
        for (const char* b : names) {
            if (a != b) {
                EXPECT_TRUE(apart(ra, boundsOf(b))) << a << " overlaps " << b;
            }
        }
    }
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const double top = boundsOf(kRows[i].labelName).y;
        // The last row has no following label, so the top of the volume field closes it: at i = 4,
        // i + 1 is 5 and the table has five entries.
        const double next = i + 1 < std::size(kRows) ? boundsOf(kRows[i + 1].labelName).y
                                                     : boundsOf("objVolumeField").y;
        for (const char* n : {kRows[i].toggle, kRows[i].soundField, kRows[i].timeField}) {
            if (!n) continue;
            const platform::Rect r = boundsOf(n);
            // A row's controls start below the top of its own label and end no lower than the top
            // of the next one.
            EXPECT_GT(r.y, top) << n;
            EXPECT_LE(r.y + r.h, next) << n;
            EXPECT_GE(r.h, 76) << n;
        }
    }
}

TEST_F(SettingsScreen, EveryOpeningPlaysOneClickAndWritesTheFile) {
    // Set in memory only, so the restarted app below can find it only if opening the screen wrote
    // the file.
    app.st().varEndOfRoundWarningSound = "sndPianoEndOfRoundWarning";
    app.clearSounds();
    app.open(ScreenId::rmSettings);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
    // Opening the screen while it is already showing counts as an opening too, hence the second
    // click.
    app.open(ScreenId::rmSettings);
    EXPECT_EQ(app.soundNames(), (std::vector<std::string>{"sndButton", "sndButton"}));
    TestApp again(app.settingsDirectory());
    again.startUp();
    EXPECT_EQ(again.st().varEndOfRoundWarningSound, "sndPianoEndOfRoundWarning");
}

struct ToggleCase {
    const char* name;
    double AppState::*setting;
    // True when the setting changes as the finger goes down, false when it waits for the lift.
    bool flipsOnPress;
};

// GoogleTest prints a parameter with this operator, so a failure names the control instead of
// dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ToggleCase& c) { return out << c.name; }

class Toggle : public SettingsScreen, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(Toggle, TakesItsLookFromTheSetting) {
    app.st().*GetParam().setting = 0;
    app.open(ScreenId::rmSettings);
    EXPECT_EQ(look(GetParam().name), 1);
    // The screen is opened again after the change, so the look is checked as an opening sets it
    // and not as a tap does.
    app.st().*GetParam().setting = 1;
    app.open(ScreenId::rmSettings);
    EXPECT_EQ(look(GetParam().name), 0);
}

// A tap flips it once, with one click, on the press or on the lift; the
// file has the new state at once, and a restart shows it.
TEST_P(Toggle, ATapFlipsItOnceAndARestartShowsTheStoredState) {
    const ToggleCase& c = GetParam();
    app.open(ScreenId::rmSettings);
    app.clearSounds();
    // Taken before the press, so that the lift lands on the very same point.
    const Point p = centre(boundsOf(c.name));
    press(c.name);
    // The cues start switched on. A toggle that flips on the press goes from 1 to 0 here and must
    // ignore the lift; the other stays at 1 with frame 0 until the lift. Both end at 0 with frame
    // 1, and a flip on both events would show as a second click.
    EXPECT_EQ(app.st().*c.setting, c.flipsOnPress ? 0 : 1);
    EXPECT_EQ(look(c.name), c.flipsOnPress ? 1 : 0);
    releaseAt(p);
    EXPECT_EQ(app.st().*c.setting, 0);
    EXPECT_EQ(look(c.name), 1);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});

    TestApp again(app.settingsDirectory());
    again.startUp();
    EXPECT_EQ(again.st().*c.setting, 0);
    // The restarted app has to reach the settings screen and run a frame before the toggle can be
    // found and its frame read.
    again.rt().gotoScreen(screenIndex(ScreenId::rmSettings));
    again.runFrames(1);
    EXPECT_EQ(again.rt().first(c.name)->frame, 1);

    // Back in the first app, where the setting is still 0.
    app.tap(c.name);
    EXPECT_EQ(app.st().*c.setting, 1) << "a second tap turns it back on";
    EXPECT_EQ(look(c.name), 0);
}

// Turning a cue off and on again leaves its sound and time as they were.
TEST_P(Toggle, KeepsTheCuesSoundAndTimes) {
    app.open(ScreenId::rmSettings);
    // Read after the opening, which itself writes the file. Two taps bring the toggle back to its
    // first state, so comparing the whole text catches a change to any other stored value.
    const std::string before = app.iniText();
    app.tap(GetParam().name);
    app.tap(GetParam().name);
    EXPECT_EQ(app.iniText(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cues, Toggle,
    ::testing::Values(ToggleCase{"objStartOfRoundSoundToggle", &S::varStartOfRoundToggle, true},
                      ToggleCase{"objEndOfRoundSoundToggle", &S::varEndOfRoundToggle, true},
                      ToggleCase{"objEndOfRoundWarningToggle", &S::varEndOfRoundWarningToggle,
                                 true},
                      ToggleCase{"objEndOfRestWarningToggle", &S::varEndOfRestWarningToggle, false},
                      ToggleCase{"objRepeatingChimeToggle", &S::varRepeatingChimeToggle, true}));

TEST_F(SettingsScreen, TheRestWarningToggleStaysWhenTheFingerSlidesOffBeforeLifting) {
    app.open(ScreenId::rmSettings);
    app.clearSounds();
    press("objEndOfRestWarningToggle");
    const platform::Rect toggle = boundsOf("objEndOfRestWarningToggle");
    // Ten to the right of the toggle and 30 above its top, so the point is outside on both axes.
    // This toggle acts on the lift, so a lift out here must leave it at 1 with frame 0 and play
    // nothing.
    app.moveTo(toggle.x + toggle.w + 10, toggle.y - 30);
    app.runFrames(1);
    releaseAt({toggle.x + toggle.w + 10, toggle.y - 30});
    EXPECT_EQ(app.st().varEndOfRestWarningToggle, 1);
    EXPECT_EQ(look("objEndOfRestWarningToggle"), 0);
    EXPECT_TRUE(app.soundNames().empty());
}

TEST_F(SettingsScreen, TheRestWarningToggleFlipsWhenAFingerFromElsewhereIsLiftedOverIt) {
    app.open(ScreenId::rmSettings);
    // The touch begins on the label and slides onto the toggle. Only the place of the lift counts
    // for this toggle, so it still goes from 1 to 0.
    press("objLabelEndOfRestWarning");
    const Point p = centre(boundsOf("objEndOfRestWarningToggle"));
    app.moveTo(p.x, p.y);
    app.runFrames(1);
    releaseAt(p);
    EXPECT_EQ(app.st().varEndOfRestWarningToggle, 0);
    EXPECT_EQ(look("objEndOfRestWarningToggle"), 1);
}

struct FieldCase {
    const char* field;
    ScreenId screen;
};

std::ostream& operator<<(std::ostream& out, const FieldCase& c) { return out << c.field; }

class Field : public SettingsScreen, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(Field, ClicksAndLeadsToItsScreen) {
    app.open(ScreenId::rmSettings);
    // Drops the click of the settings screen's own opening, so the one expected below belongs to
    // the tap.
    app.clearSounds();
    app.tap(GetParam().field);
    EXPECT_EQ(app.screenId(), GetParam().screen);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
}

// Five sound fields and three time fields, since the start and end of the round have no time. The
// volume field is not among them.
INSTANTIATE_TEST_SUITE_P(
    Fields, Field,
    ::testing::Values(
        FieldCase{"objStartOfRoundSoundSelection", ScreenId::rmRoundStartSoundSelector},
        FieldCase{"objEndOfRoundSoundSelection", ScreenId::rmRoundEndSoundSelector},
        FieldCase{"objEndOfRoundWarningSelection", ScreenId::rmRoundWarningSoundSelector},
        FieldCase{"objEndOfRestWarningSelection", ScreenId::rmRestWarningSoundSelector},
        FieldCase{"objRepeatingChimeSelection", ScreenId::rmRepeatingChimeSoundSelector},
        FieldCase{"objEndOfRoundWarningTime", ScreenId::rmEndOfRoundWarningTime},
        FieldCase{"objEndOfRestWarningTime", ScreenId::rmEndOfRestWarningTime},
        FieldCase{"objRepeatingChimeTime", ScreenId::rmRepeatingChimeTime}));

}  // namespace
}  // namespace vantora
