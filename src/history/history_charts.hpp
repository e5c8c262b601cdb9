// The figures of the history screen, from the log and today's local date:
// minutes trained per day over the last five weeks, per week over the last
// 26 weeks, strikes per week by kind, the streaks of days in a row with
// training, and the totals of the period a chart shows. Days are the local
// dates of the workouts' starts; weeks run Monday to Sunday.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/history_row.hpp"

namespace vantora {

inline constexpr int kChartDays = 35;
inline constexpr int kChartWeeks = 26;

// The kinds of strike the strikes chart stacks, bottom first: names of the
// statistics table.
inline constexpr std::array<std::string_view, 4> kStrikeKinds{"Punches", "Kicks", "Elbows",
                                                              "Knees"};

struct PeriodTotals {
    double minutes = 0;
    double workouts = 0;
    double rounds = 0;
    double strikes = 0;
    bool operator==(const PeriodTotals&) const = default;
};

struct HistoryCharts {
    std::int64_t firstDay = 0;   // the day number of minutesPerDay[0]
    std::int64_t firstWeek = 0;  // the day number of the Monday of the first week
    std::array<double, kChartDays> minutesPerDay{};
    std::array<double, kChartWeeks> minutesPerWeek{};
    std::array<std::array<double, kStrikeKinds.size()>, kChartWeeks> strikesPerWeek{};
    PeriodTotals lastDays;   // over the days of minutesPerDay
    PeriodTotals lastWeeks;  // over the weeks of minutesPerWeek
    int currentStreak = 0;  // days in a row up to today (or up to yesterday, today not yet trained)
    int bestStreak = 0;
};

// Rows whose start is no date are left out (the log's reader lets none in).
HistoryCharts historyCharts(std::span<const HistoryRow> rows, std::int64_t today);

}  // namespace vantora
