// The main timer screen: how times and numbers show, where texts are placed
// in their controls, and the fields that lead to the editing screens.
#include <gtest/gtest.h>

#include <string>

#include "app/main_screen.hpp"
#include "base/text_placement.hpp"
#include "base/time_display.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

// One row of the time display's table: a count of seconds and the exact text expected for it.
struct TimeCase {
    double seconds;
    const char* shown;
};

class TimeDisplay : public ::testing::TestWithParam<TimeCase> {};

// The fraction of a second is dropped, not rounded: 299.98 reads "04:59" and 59.6 reads "00:59",
// so a minute shows only once it is fully there. The seconds are streamed into the failure message
// to tell which row broke.
TEST_P(TimeDisplay, ShowsMinutesAndSeconds) {
    EXPECT_EQ(formatTimeDisplay(GetParam().seconds), GetParam().shown) << GetParam().seconds;
}

// The rows sit on the edges where rounding would show, such as 59.5 and 119.6, and at the ends of
// the range: 5999 is 99 minutes and 59 seconds, and a negative time is held at "00:00".
INSTANTIATE_TEST_SUITE_P(Times, TimeDisplay,
                         ::testing::Values(TimeCase{300, "05:00"}, TimeCase{299.98, "04:59"},
                                           TimeCase{59.6, "00:59"}, TimeCase{30.4, "00:30"},
                                           TimeCase{0.4, "00:00"}, TimeCase{0, "00:00"},
                                           TimeCase{5999, "99:59"}, TimeCase{119.6, "01:59"},
                                           TimeCase{59.5, "00:59"}, TimeCase{60.4, "01:00"},
                                           TimeCase{-3, "00:00"}));

// One number and its two expected texts, since the same value is formatted both ways.
struct NumberCase {
    double value;
    const char* whole;
    const char* intensity;
};

class NumberTexts : public ::testing::TestWithParam<NumberCase> {};

// Unlike the time display, the whole number is rounded to the nearest: 9.9 gives "10", while the
// intensity text keeps its one decimal, "9.9".
TEST_P(NumberTexts, WholeAndOneDecimal) {
    EXPECT_EQ(wholeNumberText(GetParam().value), GetParam().whole);
    EXPECT_EQ(intensityText(GetParam().value), GetParam().intensity);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberTexts,
                         ::testing::Values(NumberCase{1, "1", "1.0"}, NumberCase{0, "0", "0.0"},
                                           NumberCase{3, "3", "3.0"},
                                           NumberCase{0.1 * 3, "0", "0.3"},
                                           NumberCase{9.9, "10", "9.9"},
                                           NumberCase{-0.01, "0", "0.0"}));

// Each test gets its own started app, so tests may change the state or leave the main screen
// without putting anything back.
class MainScreen : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        // The frame runs the screen once, so that the tests have drawn texts to look up.
        app.runFrames(1);
    }
    // Looks the control up on the current screen at each call and dereferences the result, so a
    // control of that name must exist there. After a screen change it has to be asked again.
    platform::Rect boundsOf(const char* name) { return app.rt().bounds(*app.rt().first(name)); }
    TestApp app;
};

TEST_F(MainScreen, ShowsTheFirstUseWorkout) {
    for (const char* text : {"Mixed Martial Arts", "05:00", "01:00", "Round 1 of 3", "3", "1.0",
                             "Workout Name", "Round Length", "Rest Length", "Rounds", "Intensity"})
        EXPECT_NE(app.drawnText(text), nullptr) << text;
}

TEST_F(MainScreen, TheRoundTimerIsTheLargestThingOnTheScreen) {
    const platform::Rect timer = boundsOf("objRoundTimer");
    for (const char* name : {"objWorkoutName", "objRoundNumber", "objRestTimer", "objRoundLength",
                             "objStartButton", "objResetButton", "objCallDisplay"}) {
        const platform::Rect other = boundsOf(name);
        // Size is compared as area, so a control may be wider or taller than the timer as long as
        // it covers less.
        EXPECT_GT(timer.w * timer.h, other.w * other.h) << name;
    }
    EXPECT_EQ(app.drawnText("05:00")->font, platform::Font::Large);
}

// Nothing of the screen overlaps anything else, and everything lies within
// the virtual screen above the menu bar.
TEST_F(MainScreen, ControlsDoNotOverlap) {
    const char* names[] = {"objWorkoutName", "objRoundNumber", "objRoundTimer",    "objRestTimer",
                           "objRoundLength", "objRestLength",  "objRoundQuantity", "objIntensity",
                           "objStartButton", "objResetButton", "objCallDisplay"};
    for (const char* a : names) {
        const platform::Rect ra = boundsOf(a);
        EXPECT_GE(ra.x, 0) << a;
        EXPECT_LE(ra.x + ra.w, 720) << a;
        EXPECT_LE(ra.y + ra.h, 1168) << a;
        for (const char* b : names) {
            // Both loops take their pointers from the same array, so comparing addresses is enough
            // to skip a control's comparison with itself.
            if (a == b) continue;
            const platform::Rect rb = boundsOf(b);
            // Two rectangles are apart when one ends at or before the start of the other on at
            // least one axis. Touching edges count as apart: a box from 0 to 100 and one starting
            // at 100 pass.
            const bool apart = ra.x + ra.w <= rb.x || rb.x + rb.w <= ra.x || ra.y + ra.h <= rb.y ||
                               rb.y + rb.h <= ra.y;
            EXPECT_TRUE(apart) << a << " overlaps " << b;
        }
    }
}

// The four parameter fields stand evenly across the panels above them, from
// the panels' left edge to their right edge; each label is centred over its
// field and drawn no wider than it, so no label reaches another or the edge,
// and the four labels share one size.
TEST_F(MainScreen, TheFourFieldsStandEvenlyAcrossThePanels) {
    // The round timer's panel is the reference for both edges, which holds only because the loop
    // below shows that the other panels share its left edge and width.
    const platform::Rect panel = boundsOf("objRoundTimer");
    for (const char* other : {"objWorkoutName", "objRoundNumber", "objRestTimer"}) {
        EXPECT_EQ(boundsOf(other).x, panel.x) << other;
        EXPECT_EQ(boundsOf(other).w, panel.w) << other;
    }
    // Listed from left to right: the edge and gap checks rely on this order, and the index of a
    // field also finds its label.
    const std::pair<const char*, const char*> columns[] = {{"objRoundLength", "Round Length"},
                                                           {"objRestLength", "Rest Length"},
                                                           {"objRoundQuantity", "Rounds"},
                                                           {"objIntensity", "Intensity"}};
    std::vector<platform::Rect> fields;
    for (const auto& [field, label] : columns) fields.push_back(boundsOf(field));
    EXPECT_DOUBLE_EQ(fields.front().x, panel.x);
    EXPECT_DOUBLE_EQ(fields.back().x + fields.back().w, panel.x + panel.w);
    // The first gap becomes the measure for the others. It must be above zero, as fields that
    // overlap evenly would otherwise pass.
    const double gap = fields[1].x - (fields[0].x + fields[0].w);
    EXPECT_GT(gap, 0);
    for (std::size_t i = 1; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].y, fields[0].y);
        // The tolerance of 1e-9 absorbs floating-point error in the sums, not a visible shift.
        EXPECT_NEAR(fields[i].x - (fields[i - 1].x + fields[i - 1].w), gap, 1e-9) << i;
    }

    auto& r = app.backend().renderer;
    const double labelScale = app.drawnText("Round Length")->scale;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto* t = app.drawnText(columns[i].second);
        ASSERT_NE(t, nullptr) << columns[i].second;
        EXPECT_EQ(t->scale, labelScale) << t->text << ": one size for the row";
        // Measured at the scale the label was drawn with; the unscaled width would put both the
        // centre and the edges in the wrong place.
        const platform::Size size = r.measureScaledText(t->font, t->scale, t->text);
        // The text's x is its left edge, so half its width is added to reach the centre.
        EXPECT_NEAR(t->x + size.w / 2, fields[i].x + fields[i].w / 2, 1e-9) << t->text;
        EXPECT_GE(t->x, fields[i].x - 1e-9) << t->text;
        EXPECT_LE(t->x + size.w, fields[i].x + fields[i].w + 1e-9) << t->text;
        EXPECT_LE(t->y + size.h, fields[i].y) << t->text << " stands above its field";
    }
}

TEST_F(MainScreen, TextsAreCentredInTheirControls) {
    const platform::Rect box = boundsOf("objRoundNumber");
    const auto* t = app.drawnText("Round 1 of 3");
    ASSERT_NE(t, nullptr);
    const platform::Size size = app.backend().renderer.measureText(t->font, t->text, 0);
    // The space left over is split evenly: a text 100 wide in a box 400 wide would start 150 from
    // the box's left edge.
    EXPECT_DOUBLE_EQ(t->x, box.x + (box.w - size.w) / 2);
    EXPECT_DOUBLE_EQ(t->y, box.y + (box.h - size.h) / 2);
}

// A two-line name is one block: measured whole and centred as a whole.
TEST_F(MainScreen, ATwoLineNameIsCentredAsOneBlock) {
    app.st().varWorkoutId = 3;  // "Punching Combinations, Movement#and Punches"
    // The name is drawn from the state, so the new workout shows only after another frame.
    app.runFrames(1);
    const std::string name = "Punching Combinations, Movement#and Punches";
    // The text reaches the renderer with its "#" still in it, as one draw, so it is looked up by
    // the unbroken name.
    const auto* t = app.drawnText(name);
    ASSERT_NE(t, nullptr);
    const platform::Rect box = boundsOf("objWorkoutName");
    auto& r = app.backend().renderer;
    const platform::Size block = r.measureText(platform::Font::Small, name, 0);
    EXPECT_DOUBLE_EQ(block.h, 2 * r.lineHeight(platform::Font::Small));
    EXPECT_DOUBLE_EQ(t->x, box.x + (box.w - block.w) / 2);
    EXPECT_DOUBLE_EQ(t->y, box.y + (box.h - block.h) / 2);
}

TEST_F(MainScreen, LeftJustifiedTextStartsAtFivePercent) {
    platform::Control& c = app.rt().create<platform::Control>("probe");
    c.x = 100;
    c.y = 50;
    // Gives the probe a size of its own, so the expected place follows from plain numbers: x is
    // 100 + 20 = 120, and the two lines are centred on y = 100.
    c.sizeOverride = platform::Size{400, 100};
    // Emptied so that the last text in the list can only come from the direct draw call below.
    app.backend().renderer.texts.clear();
    scrDrawLeftJustified(app.ctx(), c, platform::Font::Small, "One#Two");
    const auto& t = app.backend().renderer.texts.back();
    EXPECT_DOUBLE_EQ(t.x, 100 + 400 * 0.05);
    EXPECT_DOUBLE_EQ(t.y,
                     50 + (100 - 2 * app.backend().renderer.lineHeight(platform::Font::Small)) / 2);
}

// With no size set, the control acts as a box of zero width and height, and the centring leaves
// the text half its own size to the left of and above the position.
TEST_F(MainScreen, AControlWithoutAPictureCentresOnItsPosition) {
    platform::Control& c = app.rt().create<platform::Control>("probe");
    c.x = 360;
    c.y = 640;
    app.backend().renderer.texts.clear();
    scrDrawOnCenter(app.ctx(), c, platform::Font::Medium, "Hi");
    const auto& t = app.backend().renderer.texts.back();
    const platform::Size s = app.backend().renderer.measureText(platform::Font::Medium, "Hi", 0);
    EXPECT_DOUBLE_EQ(t.x, 360 - s.w / 2);
    EXPECT_DOUBLE_EQ(t.y, 640 - s.h / 2);
}

// The quantity is shown as stored: zero is not raised to one, and the round number still starts at
// 1.
TEST_F(MainScreen, AQuantityOfZeroReadsRoundOneOfZero) {
    app.st().varRoundQuantity = 0;
    app.runFrames(1);
    EXPECT_NE(app.drawnText("Round 1 of 0"), nullptr);
}

struct FieldCase {
    const char* field;
    ScreenId opens;
};

// The fixture already brings the test base class through MainScreen, so only the parameter
// interface is added; TestWithParam would bring in that base a second time.
class FieldTaps : public MainScreen, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldTaps, OpenWithAClickWhileTheTimerStandsStill) {
    app.tap(GetParam().field);
    EXPECT_EQ(app.screenId(), GetParam().opens);
    // Comparing the whole list demands exactly one click and no other sound.
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
}

TEST_P(FieldTaps, AreIgnoredSilentlyWhileATimerRuns) {
    // Each flag is raised alone and lowered again, so the round timer and the rest timer are each
    // shown to block the tap by themselves.
    for (double* running : {&app.st().varRoundTimerRunning, &app.st().varRestTimerRunning}) {
        *running = 1;
        app.tap(GetParam().field);
        EXPECT_EQ(app.screenId(), ScreenId::rmMain);
        EXPECT_TRUE(app.soundNames().empty());
        *running = 0;
    }
}

// The workout name leads to its own selection screen, while the four parameter fields share one
// editing screen.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldTaps,
    ::testing::Values(FieldCase{"objWorkoutName", ScreenId::rmSelectWorkout},
                      FieldCase{"objRoundLength", ScreenId::rmWorkoutParameterSet},
                      FieldCase{"objRestLength", ScreenId::rmWorkoutParameterSet},
                      FieldCase{"objRoundQuantity", ScreenId::rmWorkoutParameterSet},
                      FieldCase{"objIntensity", ScreenId::rmWorkoutParameterSet}));

// Only the running flags lock the fields; time already counted in the round does not.
TEST_F(MainScreen, APausedWorkoutStillOpensTheFields) {
    app.st().varCurrentRoundTime = 100;  // paused mid-round: both flags 0
    app.tap("objRoundQuantity");
    EXPECT_EQ(app.screenId(), ScreenId::rmWorkoutParameterSet);
}

// A touch that begins elsewhere and slides on: the rest length, rounds and
// intensity answer, the workout name and round length do not.
TEST_F(MainScreen, ASlideOntoAFieldOpensOnlyTheHeldOnes) {
    for (const auto& [field, opens] :
         {std::pair{"objRestLength", true}, std::pair{"objIntensity", true},
          std::pair{"objWorkoutName", false}, std::pair{"objRoundLength", false}}) {
        // A slide that opens a screen leaves the main one, so every field starts from a new app
        // rather than the fixture's.
        TestApp fresh;
        fresh.startUp();
        fresh.pressAt(360, 1140);  // between the controls and the menu bar
        // This frame lets the press land on the empty spot before the finger moves, which makes
        // the next step a slide and not a fresh touch.
        fresh.runFrames(1);
        const platform::Rect r = fresh.rt().bounds(*fresh.rt().first(field));
        fresh.moveTo(r.x + r.w / 2, r.y + r.h / 2);
        fresh.runFrames(1);
        // Both checks compare with the expected flag, so a field that must not answer is also
        // required to stay silent.
        EXPECT_EQ(fresh.screenId() != ScreenId::rmMain, opens) << field;
        EXPECT_EQ(!fresh.soundNames().empty(), opens) << field;
    }
}

TEST_F(MainScreen, TheWorkoutNameRecordsTheMainScreenToReturnTo) {
    // Starts from a value that is no screen's index, so the match at the end shows that the press
    // wrote it.
    app.st().varLastRoom = -1;
    platform::Rect r = boundsOf("objWorkoutName");
    // The touch is never released: the screen to return to is recorded by the press itself.
    app.pressAt(r.x + 10, r.y + 10);
    app.runFrames(1);
    EXPECT_EQ(app.st().varLastRoom, screenIndex(ScreenId::rmMain));
}

// The menu bar and the back control publish where they stand for the lists
// that scroll under them, and only while they are on the screen: the
// workout selection has no menu bar, and the main screen no back control.
TEST_F(MainScreen, TheMenuBarPublishesWhereItStandsOnlyWhileItIsThere) {
    // Held by reference across the screen changes, so each check reads what is published at that
    // moment.
    const ChromeArea& chrome = app.ctx().chrome;
    ASSERT_TRUE(chrome.menuBar().has_value());
    EXPECT_EQ(*chrome.menuBar(), boundsOf("objMenuBackground"));
    EXPECT_FALSE(chrome.backButton().has_value());

    app.open(ScreenId::rmSelectWorkout);
    EXPECT_FALSE(chrome.menuBar().has_value());
    ASSERT_TRUE(chrome.backButton().has_value());
    EXPECT_EQ(*chrome.backButton(), boundsOf("objBackButton"));

    // Going back shows that both entries follow the screen in either direction: the menu bar is
    // published again and the back control's place is withdrawn.
    app.open(ScreenId::rmMain);
    EXPECT_TRUE(chrome.menuBar().has_value());
    EXPECT_FALSE(chrome.backButton().has_value());
}

}  // namespace
}  // namespace vantora
