// The history's figures from a fixed log: which day and week each workout
// counts for (its local date, across the turn of a month and a year and the
// changes of the clocks), the streaks, and the totals of each period.
#include <gtest/gtest.h>

#include <vector>

#include "history/history_charts.hpp"
#include "history/history_dates.hpp"

namespace vantora {
namespace {

HistoryRow workout(const char* start, double minutes, double punches = 0, double kicks = 0) {
    // Every workout gets two rounds, so the rounds in a total are twice its workouts. Minutes
    // become the seconds that the log keeps.
    HistoryRow r{.start = start, .seconds = minutes * 60, .rounds = 2, .workout = "W"};
    r.amounts[0] = punches;  // the first logged quantity is Punches, the second Kicks
    r.amounts[1] = kicks;
    return r;
}

std::int64_t day(int y, int m, int d) { return dayNumber(y, m, d); }

struct DayCase {
    const char* what;
    // The starts carry their own UTC offset, so the results do not depend on the time zone of the
    // machine that runs the tests.
    std::vector<HistoryRow> log;
    std::int64_t today;
    std::int64_t dayShown;  // the day whose bar is checked
    double minutes;         // its bar
};

TEST(HistoryCharts, AWorkoutCountsForTheLocalDateItStarted) {
    // Each start is picked so that a wrong notion of the day shows. 00:30 at +02:00 is 22:30 UTC
    // on the day before, and 23:30 at -05:00 is 04:30 UTC on the day after. In the October case
    // the same 02:30 comes twice, an hour apart, and both must land in one bar: 5 + 6 = 11.
    const std::vector<DayCase> cases{
        {"late at night, east of UTC: not the UTC date",
         {workout("2027-01-02T00:30:00+02:00", 10)},
         day(2027, 1, 5),
         day(2027, 1, 2),
         10},
        {"late at night, west of UTC: not the UTC date",
         {workout("2027-01-02T23:30:00-05:00", 10)},
         day(2027, 1, 5),
         day(2027, 1, 2),
         10},
        {"the night the clocks go forward",
         {workout("2026-03-29T01:30:00+01:00", 5), workout("2026-03-29T23:30:00+02:00", 7)},
         day(2026, 3, 30),
         day(2026, 3, 29),
         12},
        {"the night the clocks go back",
         {workout("2026-10-25T02:30:00+02:00", 5), workout("2026-10-25T02:30:00+01:00", 6)},
         day(2026, 10, 26),
         day(2026, 10, 25),
         11},
        {"across the turn of the year",
         {workout("2026-12-31T23:59:59+01:00", 3), workout("2027-01-01T00:00:00+01:00", 4)},
         day(2027, 1, 1),
         day(2027, 1, 1),
         4},
        {"the first of the 35 days",
         {workout("2026-12-02T08:00:00+01:00", 9)},
         day(2027, 1, 5),
         day(2026, 12, 2),
         9},
    };
    for (const DayCase& c : cases) {
        const HistoryCharts charts = historyCharts(c.log, c.today);
        // Stops the test before a day ahead of the first bar turns into a negative index below.
        ASSERT_GE(c.dayShown, charts.firstDay) << c.what;
        // Bars are counted from the first day shown. With today at 5 January 2027 that day is 2
        // December, so 2 December is bar 0, 2 January is bar 31 and today is bar 34.
        EXPECT_DOUBLE_EQ(charts.minutesPerDay[c.dayShown - charts.firstDay], c.minutes) << c.what;
    }
}

TEST(HistoryCharts, OnlyThePeriodShownCounts) {
    const std::int64_t today = day(2027, 1, 5);  // a Tuesday
    // The rows are deliberately not in order of date, and those just outside a period carry
    // amounts that would clearly upset its totals.
    const std::vector<HistoryRow> log{
        workout("2026-12-01T08:00:00+01:00", 100),  // 35 days before today: out of the days
        workout("2026-12-02T08:00:00+01:00", 9, 10, 1),
        workout("2027-01-04T08:00:00+01:00", 20, 30, 2),  // this week's Monday
        workout("2027-01-05T08:00:00+01:00", 30),
        workout("2027-01-06T08:00:00+01:00", 1000),   // tomorrow: the clock was set back
        workout("2026-07-12T08:00:00+02:00", 50),     // the Sunday before the first week
        workout("2026-07-13T08:00:00+02:00", 40, 5),  // the Monday of the first week
    };
    const HistoryCharts charts = historyCharts(log, today);
    EXPECT_EQ(charts.firstDay, day(2026, 12, 2));
    EXPECT_EQ(charts.firstWeek, day(2026, 7, 13));
    // Minutes, workouts, rounds and strikes: 9 + 20 + 30 = 59 minutes from three workouts with two
    // rounds each, and 10 + 1 + 30 + 2 = 43 punches and kicks together.
    EXPECT_EQ(charts.lastDays, (PeriodTotals{59, 3, 6, 43}));
    // The weeks reach further back, so they add the workouts of 1 December and 13 July: 59 + 100 +
    // 40 = 199 minutes, and 43 + 5 = 48 strikes.
    EXPECT_EQ(charts.lastWeeks, (PeriodTotals{199, 5, 10, 48}));
    // The last bar is the week of today, Monday's 20 and Tuesday's 30. Wednesday's 1000 belongs to
    // the same week but lies after today, so it is left out.
    EXPECT_DOUBLE_EQ(charts.minutesPerWeek[kChartWeeks - 1], 50);
    EXPECT_DOUBLE_EQ(charts.minutesPerWeek[0], 40);
    EXPECT_DOUBLE_EQ(charts.strikesPerWeek[kChartWeeks - 1][0], 30);  // punches
    EXPECT_DOUBLE_EQ(charts.strikesPerWeek[kChartWeeks - 1][1], 2);   // kicks
}

struct StreakCase {
    const char* what;
    std::vector<const char*> starts;
    std::int64_t today;
    // The current streak has to reach today or yesterday, or it is 0; the best one may lie
    // anywhere in the log.
    int current, best;
};

TEST(HistoryCharts, StreaksAreDaysInARowWithTraining) {
    // Days are compared as local dates, not as hours gone by. 22:00 at -08:00 on 31 December is
    // already 1 January in UTC, yet it makes a streak of 2 with the next day. In March the last
    // two starts are only 40 minutes apart and still count as two days.
    const std::vector<StreakCase> cases{
        {"no training", {}, day(2027, 1, 5), 0, 0},
        {"today and the two days before, twice one day",
         {"2027-01-03T08:00:00+01:00", "2027-01-04T08:00:00+01:00", "2027-01-04T19:00:00+01:00",
          "2027-01-05T08:00:00+01:00"},
         day(2027, 1, 5),
         3,
         3},
        {"up to yesterday: today may still come",
         {"2027-01-03T08:00:00+01:00", "2027-01-04T08:00:00+01:00"},
         day(2027, 1, 5),
         2,
         2},
        {"broken two days ago",
         {"2027-01-02T08:00:00+01:00", "2027-01-03T08:00:00+01:00"},
         day(2027, 1, 5),
         0,
         2},
        {"across a month, a year and a leap day, out of order",
         {"2024-03-01T08:00:00+01:00", "2024-02-28T08:00:00+01:00", "2024-02-29T08:00:00+01:00",
          "2026-12-31T22:00:00-08:00", "2027-01-01T08:00:00+01:00"},
         day(2027, 1, 1),
         2,
         3},
        {"across the clocks going forward",
         {"2026-03-28T23:30:00+01:00", "2026-03-29T23:30:00+02:00", "2026-03-30T00:10:00+02:00"},
         day(2026, 3, 30),
         3,
         3},
    };
    for (const StreakCase& c : cases) {
        std::vector<HistoryRow> log;
        // The length is the same throughout, because only the date of a workout matters to these
        // cases.
        for (const char* start : c.starts) log.push_back(workout(start, 10));
        const HistoryCharts charts = historyCharts(log, c.today);
        EXPECT_EQ(charts.currentStreak, c.current) << c.what;
        EXPECT_EQ(charts.bestStreak, c.best) << c.what;
    }
}

}  // namespace
}  // namespace vantora
