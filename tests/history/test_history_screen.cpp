// The History screen as a user meets it: reached from the statistics, a
// plain message while the log is empty, the chart of the days with today's
// figures, a tap on a bar for its day's, and the arrows, the keys and a
// swipe turning to the weeks and the strikes.
#include <gtest/gtest.h>

#include <string>

#include "history/history_csv.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

HistoryRow workout(const char* start, double minutes, double punches, double kicks) {
    HistoryRow r{.start = start, .seconds = minutes * 60, .rounds = 3, .workout = "Boxing"};
    r.amounts[0] = punches;
    r.amounts[1] = kicks;
    return r;
}

// The app on the History screen, reached as a user reaches it; today is
// 2 Jan 2027 (the headless clock).
struct OnHistory {
    testing::TestApp app;
    explicit OnHistory(const std::vector<HistoryRow>& log) {
        app.startUp();
        if (!log.empty()) app.ctx().history->append(log);
        app.open(ScreenId::rmStats);
        app.tap("objHistoryButton");
        app.runFrames(2);
    }
    std::string figures() { return app.rt().first("objHistoryFigures")->access().name; }
    std::string title() { return app.rt().first("objHistoryTitle")->access().name; }
};

const std::vector<HistoryRow> kLog{
    workout("2027-01-02T06:00:00+01:00", 30, 200, 10),
    workout("2027-01-01T18:00:00+01:00", 20, 100, 0),
    workout("2026-12-31T23:30:00+01:00", 10, 50, 5),
};

TEST(HistoryScreen, AnEmptyLogSaysSoAndTheWayBackLeadsToTheStatistics) {
    OnHistory h({});
    EXPECT_EQ(h.app.screenId(), ScreenId::rmHistory);
    EXPECT_NE(h.app.drawnText("No workouts yet."), nullptr);
    h.app.tap("objHistoryNext");
    EXPECT_NE(h.app.drawnText("No workouts yet."), nullptr) << "nothing to turn";
    h.app.back();
    h.app.runFrames(2);
    EXPECT_EQ(h.app.screenId(), ScreenId::rmStats);
}

TEST(HistoryScreen, TodayIsChosenAndATapChoosesAnotherDay) {
    OnHistory h(kLog);
    EXPECT_EQ(h.title(), "Minutes a day, last 5 weeks");
    EXPECT_NE(h.figures().find("2 Jan 2027: 30 minutes"), std::string::npos) << h.figures();
    EXPECT_NE(h.figures().find("5 weeks: 3 workouts · 60 min · 365 strikes"), std::string::npos)
        << h.figures();
    EXPECT_NE(h.figures().find("Streak: 3 days in a row · best 3 days"), std::string::npos)
        << h.figures();
    // The 35 bars share the panel's width; the bar before the last is yesterday.
    const platform::Control& chart = *h.app.rt().first("objHistoryChart");
    const double slot = (chart.sizeOverride->w - 40) / 35;
    h.app.tapAt(chart.x + 20 + slot * 33.5, chart.y + 300);
    EXPECT_NE(h.figures().find("1 Jan 2027: 20 minutes"), std::string::npos) << h.figures();
}

TEST(HistoryScreen, TheArrowsTheKeysAndASwipeTurnTheCharts) {
    OnHistory h(kLog);
    h.app.tap("objHistoryNext");
    EXPECT_EQ(h.title(), "Minutes a week, last 26 weeks");
    EXPECT_NE(h.figures().find("Week of 28 Dec 2026: 60 minutes"), std::string::npos)
        << h.figures();
    h.app.tabTo("Minutes a week, last 26 weeks");  // the chart, named by its title
    h.app.pressKey(platform::Key::Right);
    EXPECT_EQ(h.title(), "Strikes a week, last 26 weeks") << "Right on the focused chart";
    EXPECT_EQ(h.app.focusedName(), "Strikes a week, last 26 weeks") << "the focus stays";
    EXPECT_NE(h.figures().find("350 Punches, 15 Kicks, 0 Elbows, 0 Knees"), std::string::npos)
        << h.figures();
    EXPECT_NE(h.app.drawnText("Punches"), nullptr) << "the legend";
    const platform::Control& chart = *h.app.rt().first("objHistoryChart");
    h.app.pressAt(chart.x + 500, chart.y + 200);
    h.app.runFrames(1);
    h.app.moveTo(chart.x + 200, chart.y + 200);
    h.app.runFrames(1);
    h.app.releaseAt(chart.x + 200, chart.y + 200);
    h.app.runFrames(1);
    EXPECT_EQ(h.title(), "Minutes a day, last 5 weeks") << "a swipe to the left: the next chart";
    h.app.tap("objHistoryPrevious");
    EXPECT_EQ(h.title(), "Strikes a week, last 26 weeks");
}

// Export hands the log and the settings to the user's files; Import merges a
// picked log and says what it did, or which line is not a log's.
TEST(HistoryScreen, ExportAndImportGoThroughTheUsersFiles) {
    OnHistory h(kLog);
    auto& files = h.app.backend().files;
    auto& messages = h.app.backend().dialogs.messages;
    EXPECT_EQ(h.app.rt().count("objHistoryShare"), 0) << "no share sheet here";
    h.app.tap("objHistoryExport");
    ASSERT_EQ(files.saved.size(), 2u);
    EXPECT_EQ(files.saved[0].name, "vantora-history.csv");
    EXPECT_EQ(readHistoryLog(files.saved[0].bytes).rows, h.app.ctx().history->rows());
    EXPECT_EQ(files.saved[1].name, "vantora-settings.ini");
    EXPECT_EQ(files.saved[1].bytes, h.app.ini().document().serialize());
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("Exported: the test's folder"), std::string::npos)
        << messages.back();

    h.app.tap("objHistoryImport");
    EXPECT_NE(messages.back().find("--import-history"), std::string::npos)
        << "no picker: the way that works";

    std::string picked = historyHeaderLine();
    for (const HistoryRow& row : kLog) picked += historyLine(row);
    picked += historyLine(workout("2026-12-30T08:00:00+01:00", 15, 40, 0));
    files.toPick = platform::UserFile{"mine.csv", picked};
    h.app.tap("objHistoryImport");
    EXPECT_NE(messages.back().find("Imported 1 workout from mine.csv (3 already in the history)"),
              std::string::npos)
        << messages.back();
    EXPECT_EQ(h.app.ctx().history->rows().size(), 4u);
    h.app.runFrames(1);
    EXPECT_NE(h.figures().find("4 workouts"), std::string::npos)
        << "the charts follow: " << h.figures();

    files.toPick = platform::UserFile{
        "bad.csv",
        historyHeaderLine() + "2027-01-01T08:00:00+01:00,-1,1,A,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"};
    h.app.tap("objHistoryImport");
    EXPECT_NE(
        messages.back().find("bad.csv, line 2: \"seconds\" is negative. Nothing was imported."),
        std::string::npos)
        << messages.back();
    EXPECT_EQ(h.app.ctx().history->rows().size(), 4u);
}

TEST(HistoryScreen, ShareIsThereWhereTheSystemSharesFiles) {
    testing::TestApp app;
    app.startUp();
    app.backend().files.sharing = true;
    app.open(ScreenId::rmHistory);
    app.tap("objHistoryShare");
    ASSERT_EQ(app.backend().files.shared.size(), 2u);
    EXPECT_EQ(app.backend().files.shared[0].name, "vantora-history.csv");
}

}  // namespace
}  // namespace vantora
