// The statistics screen: the 36 lines for known counters, where the list
// scrolls to, and the reset dialog (OK on press, Cancel on release, stacking,
// and what reaches the settings file).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/stat_counters.hpp"
#include "support/test_app.hpp"
#include "support/workout_setup.hpp"

namespace vantora {
namespace {

using testing::TestApp;

// One drawn text cut down to what the tests compare. The y values are compared exactly, with no
// tolerance, so a line even slightly off its grid position counts as different.
struct ShownLine {
    double y;
    std::string text;
    bool operator==(const ShownLine&) const = default;
};

// Lets a failed comparison print the line's position and text in readable form.
std::ostream& operator<<(std::ostream& out, const ShownLine& l) {
    return out << "y " << l.y << " \"" << l.text << "\"";
}

// The top edge of line position p.
double positionY(int p) { return 320 + 40 * (p - 1); }

// What the screen drew in the last frame at the text's left edge.
std::vector<ShownLine> shownLines(TestApp& app) {
    std::vector<ShownLine> lines;
    // Font and left edge together pick the list's lines out of everything drawn. They stay in
    // drawing order, which the tests rely on when they ask for a line by index.
    for (const auto& t : app.backend().renderer.texts)
        if (t.font == platform::Font::Small && t.x == 25) lines.push_back({t.y, t.text});
    return lines;
}

// Every counter different from every other and from 0.
void fillCounters(AppState& s) {
    // With steps of 1.5, the last counters run 1, 2.5, 4 and so on, and each total is 1000 higher.
    // No value repeats, so a mixed-up or uncleared counter shows.
    double v = 1;
    for (const StatQuantity& q : kStatQuantities) {
        s.*q.total = 1000 + v;
        s.*q.last = v;
        v += 1.5;
    }
}

// Lists total then last for each quantity, in table order, so two snapshots can be compared place
// by place.
std::vector<double> allCounters(const AppState& s) {
    std::vector<double> values;
    for (const StatQuantity& q : kStatQuantities) {
        values.push_back(s.*q.total);
        values.push_back(s.*q.last);
    }
    return values;
}

class StatsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        app.runFrames(1);
    }
    // The control must exist on the current screen when this is called. The check is an EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    platform::Control& control(const char* name) {
        platform::Control* c = app.rt().first(name);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    std::pair<double, double> centre(const char* name) {
        const platform::Rect r = app.rt().bounds(control(name));
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Together with releaseOn this splits a tap in two, so a test can look at the state between
    // finger down and finger up. Each half runs one frame for the app to act on it.
    void pressOn(const char* name) {
        const auto [x, y] = centre(name);
        app.pressAt(x, y);
        app.runFrames(1);
    }
    void releaseOn(const char* name) {
        // The control is looked up afresh, so it must still be there when the finger lifts. That
        // holds for Cancel, but not for OK, whose press already removes the dialog.
        const auto [x, y] = centre(name);
        app.releaseAt(x, y);
        app.runFrames(1);
    }
    int dialogs() { return app.rt().count("objResetStatsBox"); }

    TestApp app;
};

TEST_F(StatsScreen, ShowsKnownCountersLineByLine) {
    AppState& s = app.st();
    // The values exercise the number format: 12 + 1/12 shows as 12.08, 15 / 1.3 as 11.54, 7.125
    // rounds up to 7.13, 0.004 becomes 0, and 600.5 gets no trailing zero. The 1e6 is set straight
    // in the state and must show in full, without an exponent.
    s.varLastRounds = 3, s.varLastMinutes = 12 + 1.0 / 12, s.varLastPunches = 245;
    s.varLastKicks = 31, s.varLastElbows = 15, s.varLastKnees = 20, s.varLastShoots = 4;
    s.varLastSprawls = 6, s.varLastJumpingJacksTime = 15, s.varLastCrunchesTime = 7.5;
    s.varLastPlankTime = 15 / 1.3, s.varLastPushUpsTime = 0, s.varLastJumpingSquatsTime = 30;
    s.varLastSideBridgeTime = 50.0 / 3, s.varLastLegRaisesTime = 12.5, s.varLastLungesTime = 22.5;
    s.varTotalRounds = 120, s.varTotalMinutes = 600.5, s.varTotalPunches = 10452;
    s.varTotalKicks = 1203, s.varTotalElbows = 350, s.varTotalKnees = 410, s.varTotalShoots = 88;
    s.varTotalSprawls = 91, s.varTotalJumpingJacksTime = 1234.25, s.varTotalCrunchesTime = 900;
    s.varTotalPlankTime = 45 / 1.3, s.varTotalPushUpsTime = 60.1;
    s.varTotalJumpingSquatsTime = 0.004, s.varTotalSideBridgeTime = 75;
    s.varTotalLegRaisesTime = 7.125, s.varTotalLungesTime = 1e6;
    app.open(ScreenId::rmStats);

    // The number is the position on the 40-unit grid, not the index in the list. Positions 19 and
    // 20 stay empty between the blocks, so 36 lines reach down to position 38. The texts must
    // match to the space: rounds and workout time have one after the colon, the other counters
    // two.
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "Last Workout"},
        {2, "------------------"},
        {3, "Number of Rounds: 3"},
        {4, "Workout Time: 12.08 minutes"},
        {5, "Last Punches:  245"},
        {6, "Last Kicks:  31"},
        {7, "Last Elbows:  15"},
        {8, "Last Knees:  20"},
        {9, "Last Shoots:  4"},
        {10, "Last Sprawls:  6"},
        {11, "Last Jumping Jacks Time:  15 seconds"},
        {12, "Last Crunches Time:  7.5 seconds"},
        {13, "Last Plank Time:  11.54 seconds"},
        {14, "Last Push Ups Time:  0 seconds"},
        {15, "Last Jumping Squats Time:  30 seconds"},
        {16, "Last Side Bridge Time:  16.67 seconds"},
        {17, "Last Leg Raises Time:  12.5 seconds"},
        {18, "Last Lunges Time:  22.5 seconds"},
        {21, "Cumulative Totals"},
        {22, "----------------------------"},
        {23, "Number of Rounds: 120"},
        {24, "Workout Time: 600.5 minutes"},
        {25, "Total Punches:  10452"},
        {26, "Total Kicks:  1203"},
        {27, "Total Elbows:  350"},
        {28, "Total Knees:  410"},
        {29, "Total Shoots:  88"},
        {30, "Total Sprawls:  91"},
        {31, "Total Jumping Jacks Time:  1234.25 seconds"},
        {32, "Total Crunches Time:  900 seconds"},
        {33, "Total Plank Time:  34.62 seconds"},
        {34, "Total Push Ups Time:  60.1 seconds"},
        {35, "Total Jumping Squats Time:  0 seconds"},
        {36, "Total Side Bridge Time:  75 seconds"},
        {37, "Total Leg Raises Time:  7.13 seconds"},
        {38, "Total Lunges Time:  1000000 seconds"},
    };
    const std::vector<ShownLine> shown = shownLines(app);
    // Must stop the test on a mismatch, because the loop below indexes shown by the expected
    // count.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(shown[i], (ShownLine{positionY(expected[i].first), expected[i].second}))
            << "line " << i + 1;
}

TEST_F(StatsScreen, ShowsTheCountersAsTheyAreInEveryFrame) {
    app.open(ScreenId::rmStats);
    // Changed after the screen has opened, so a text built once at opening would still show the
    // old number.
    app.st().varLastKicks = 7;
    app.runFrames(1);
    EXPECT_EQ(shownLines(app).at(5).text, "Last Kicks:  7");
}

// At the end of the scroll the last line is still above the menu bar.
TEST_F(StatsScreen, ScrollsUntilTheLastLineShowsAboveTheMenuBar) {
    app.open(ScreenId::rmStats);
    app.pressAt(360, 1100);
    app.runFrames(1);
    // Ten drags of 300 make 3000 in all, far beyond the end of the list, so the view has to be
    // stopped by its limit.
    for (int i = 0; i < 10; ++i) {
        app.moveTo(360, 1100 - 300.0 * (i + 1));
        app.runFrames(1);
    }
    app.releaseAt(360, -2000);
    app.runFrames(10);
    // Position 39, just after the last line, is at 320 + 40 * 38 = 1840, which gives a view top of
    // 1840 - 1280 + 100 = 660.
    EXPECT_EQ(app.rt().currentView().area.y, positionY(39) - 1280 + 100);
    const double lastLineBottom =
        shownLines(app).back().y + app.backend().renderer.lineHeight(platform::Font::Small);
    EXPECT_LT(lastLineBottom, control("objMenuBackground").y);
}

TEST_F(StatsScreen, OkActsOnThePressAndClearsAll32InTheStateAndTheFileAtOnce) {
    fillCounters(app.st());
    app.open(ScreenId::rmStats);
    app.tap("objStatsReset");
    ASSERT_EQ(dialogs(), 1);
    // Drops the sound of the tap that opened the dialog, so that only the one from OK is counted.
    app.clearSounds();

    // No release is sent, so everything checked from here on follows from the press alone.
    pressOn("objOkStatsReset");
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
    EXPECT_EQ(allCounters(app.st()), std::vector<double>(32, 0));
    // The test itself never calls for a write, so zeros in the file mean that OK stored them.
    for (const StatQuantity& q : kStatQuantities)
        for (const std::string& key : {"Total" + std::string(q.name), "Last" + std::string(q.name)})
            EXPECT_EQ(app.iniValue("stats", key), "0") << key;
    // The screen has started afresh: no dialog, zeros everywhere.
    EXPECT_EQ(app.screenId(), ScreenId::rmStats);
    EXPECT_EQ(dialogs(), 0);
    app.runFrames(1);
    EXPECT_EQ(shownLines(app).at(4).text, "Last Punches:  0");
    // Index 22 is position 25: the first block fills indexes 0 to 17, and the second starts at
    // index 18 with position 21.
    EXPECT_EQ(shownLines(app).at(22).text, "Total Punches:  0");
}

TEST_F(StatsScreen, CancelActsOnTheReleaseAndChangesNothing) {
    fillCounters(app.st());
    app.open(ScreenId::rmStats);
    const std::vector<double> before = allCounters(app.st());
    // Taken after the screen has opened, so only what the dialog does can make a difference.
    const std::string fileBefore = app.iniText();
    app.tap("objStatsReset");
    app.clearSounds();

    pressOn("objCancelStatsReset");
    EXPECT_TRUE(app.soundNames().empty());
    EXPECT_EQ(dialogs(), 1);
    releaseOn("objCancelStatsReset");
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
    EXPECT_EQ(dialogs(), 0);
    EXPECT_EQ(app.screenId(), ScreenId::rmStats);
    EXPECT_EQ(allCounters(app.st()), before);
    EXPECT_EQ(app.iniText(), fileBefore);
}

// The dialog is drawn over everything, the menu bar too, and holds the
// screen: a second press of the reset control opens no second one.
TEST_F(StatsScreen, TheDialogIsDrawnOverEverythingAndASecondPressOpensNoSecondOne) {
    app.open(ScreenId::rmStats);
    app.clearSounds();
    app.tap("objStatsReset");
    app.tap("objStatsReset");
    EXPECT_EQ(dialogs(), 1);
    EXPECT_EQ(app.rt().count("objOkStatsReset"), 1);
    EXPECT_EQ(app.rt().count("objCancelStatsReset"), 1);
    // One sound for two taps shows that the second was ignored altogether.
    EXPECT_EQ(app.soundNames(), std::vector<std::string>(1, "sndButton"));
    const auto& pictures = app.backend().renderer.pictures;
    // Pictures are recorded in drawing order, and a later one covers an earlier one.
    std::vector<std::string> order;
    for (const auto& p : pictures)
        if (p.picture == "sprResetStatsBox" || p.picture == "sprOkButton" ||
            p.picture == "sprMenuBackground")
            order.push_back(p.picture);
    EXPECT_EQ(order,
              (std::vector<std::string>{"sprMenuBackground", "sprResetStatsBox", "sprOkButton"}));
}

// Wherever the list has scrolled to, the dialog stands in the middle of
// what is shown.
TEST_F(StatsScreen, TheDialogIsCentredOnTheVisibleArea) {
    app.open(ScreenId::rmStats);
    // Moves the view directly, without a drag. The middle of the 720 by 1280 view is then at x 360
    // and y 150 + 640 = 790.
    app.rt().currentView().area.y = 150;
    app.runFrames(1);
    app.tap("objStatsReset");
    const double midX = 360, midY = 150 + 640;
    const platform::Rect box = app.rt().bounds(control("objResetStatsBox"));
    EXPECT_EQ(box.x + box.w / 2, midX);
    EXPECT_EQ(box.y + box.h / 2, midY);
    EXPECT_EQ(control("objOkStatsReset").x, midX - 260);
    EXPECT_EQ(control("objOkStatsReset").y, midY + 25);
    EXPECT_EQ(control("objCancelStatsReset").x, midX + 15);
    EXPECT_EQ(control("objCancelStatsReset").y, midY + 25);
}

// Counts no training reaches, from a damaged or hand-edited file: every line
// still ends within the screen's width, each counter shown as the most it
// holds. (The headless fonts are narrower than the real ones; the most of
// each kind was chosen on the real small font.)
TEST(StatsFromADamagedFile, EveryLineFitsTheScreenWithHugeCounts) {
    testing::TempDir dir;
    std::string text = "[firstuse]\ninitialized=1\n[rate]\nratestatus=done\n[stats]\n";
    // The totals get a finite number that is far too large, and the last counters get infinity, so
    // both kinds have to be brought down to the limit.
    for (const StatQuantity& q : kStatQuantities)
        text += "Total" + std::string(q.name) + "=1e300\nLast" + std::string(q.name) + "=inf\n";
    testing::writeFile(dir.file("vnt.ini"), text);
    TestApp app(dir.path());
    app.startUp();
    app.open(ScreenId::rmStats);

    const std::vector<ShownLine> shown = shownLines(app);
    ASSERT_EQ(shown.size(), 36u);
    platform::Renderer& renderer = app.backend().renderer;
    // The text starts at x 25, which leaves it 695 of the screen's 720 units.
    for (const ShownLine& line : shown)
        EXPECT_LE(25 + renderer.measureText(platform::Font::Small, line.text).w, 720) << line.text;
    // Counts, exercise seconds and workout minutes each have a limit of their own, so the checks
    // cover all three.
    EXPECT_EQ(shown[2].text, "Number of Rounds: 999999999");
    EXPECT_EQ(shown[14].text, "Last Jumping Squats Time:  999999.99 seconds");
    EXPECT_EQ(shown[21].text, "Workout Time: 99999999.99 minutes");
    EXPECT_EQ(shown[22].text, "Total Punches:  999999999");
    EXPECT_EQ(shown[32].text, "Total Jumping Squats Time:  999999.99 seconds");
}

// A workout of one 20-second round that calls only "Two", then a restart:
// the first block shows that workout.
TEST(StatsAfterAWorkout, TheFirstBlockShowsTheWorkoutJustTrainedAfterARestart) {
    // Outlives both apps, which share its settings file. The inner block ends the first app before
    // the second one starts.
    testing::TempDir dir;
    {
        TestApp app(dir.path());
        app.startUp();
        testing::WorkoutSetup setup;
        setup.rounds = 1;
        testing::configureWorkout(app, setup);
        testing::writeWorkoutRecord(app, setup.workoutId, {{1, 5}});
        testing::Listener ear(app);
        testing::tapStart(app, ear);
        // With both flags at 0, neither a round nor a rest is running. Before the start that would
        // be no sign of a finished workout, so tapStart has to come first.
        ASSERT_TRUE(ear.runUntil([&] {
            return app.st().varRoundTimerRunning == 0 && app.st().varRestTimerRunning == 0;
        }));
        // Without at least one punch, the comparison after the restart would prove nothing, since
        // 0 would match 0.
        ASSERT_GT(app.st().varLastPunches, 0);
    }
    TestApp again(dir.path());
    again.startUp();
    const double punches = again.st().varLastPunches;
    again.open(ScreenId::rmStats);
    const std::vector<ShownLine> shown = shownLines(again);
    ASSERT_EQ(shown.size(), 36u);
    EXPECT_EQ(shown[2].text, "Number of Rounds: 1");
    // 20 seconds are 20 / 60 = 0.333 minutes, shown with two decimals.
    EXPECT_EQ(shown[3].text, "Workout Time: 0.33 minutes");
    // The cast drops the six decimals that std::to_string would print for a double.
    EXPECT_EQ(shown[4].text, "Last Punches:  " + std::to_string(static_cast<int>(punches)));
    EXPECT_EQ(shown[5].text, "Last Kicks:  0");
}

}  // namespace
}  // namespace vantora
