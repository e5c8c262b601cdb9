/*
 * Turns the rows of the log into chart figures in one pass. Each row's start becomes a day number,
 * and that number picks the day and week the row's amounts are added to. The days themselves are
 * collected on the side, then sorted and made unique, because the streaks need them in that form
 * while the rows may come in any order.
 */
#include "history/history_charts.hpp"

#include <algorithm>
#include <optional>

#include "history/history_dates.hpp"

namespace vantora {
namespace {

std::optional<std::int64_t> dayOf(const HistoryRow& row) {
    const auto start = parseStart(row.start);
    if (!start) return std::nullopt;
    return dayNumber(*start);
}

// The amounts' index of each strike kind, found in the statistics table.
std::array<std::size_t, kStrikeKinds.size()> strikeColumns() {
    // The names must match the statistics table exactly: a kind that is not found keeps index 0.
    std::array<std::size_t, kStrikeKinds.size()> columns{};
    for (std::size_t k = 0; k < kStrikeKinds.size(); ++k)
        for (std::size_t i = 0; i < kLoggedQuantities; ++i)
            if (loggedQuantity(i).name == kStrikeKinds[k]) columns[k] = i;
    return columns;
}

void add(PeriodTotals& totals, const HistoryRow& row, double strikes) {
    totals.minutes += row.seconds / 60;
    totals.workouts += 1;
    totals.rounds += row.rounds;
    totals.strikes += strikes;
}

// The longest run of consecutive days in `days` (sorted, each once), and the
// run that ends today or yesterday.
void streaks(const std::vector<std::int64_t>& days, std::int64_t today, HistoryCharts& charts) {
    // Days 10, 11, 12, 15, 16 with today 17 give runs 1, 2, 3, 1, 2: the best is 3 and the current
    // 2, as 16 is yesterday. If today is there too, it comes last and overwrites yesterday's run.
    int run = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        run = i > 0 && days[i] == days[i - 1] + 1 ? run + 1 : 1;
        charts.bestStreak = std::max(charts.bestStreak, run);
        if (days[i] == today || days[i] == today - 1) charts.currentStreak = run;
    }
}

}  // namespace

HistoryCharts historyCharts(std::span<const HistoryRow> rows, std::int64_t today) {
    HistoryCharts charts;
    charts.firstDay = today - (kChartDays - 1);
    // The current week is the last of the 26, so its index is 25 even while it is still under way.
    charts.firstWeek = weekStart(today) - 7 * (kChartWeeks - 1);
    static const auto kColumns = strikeColumns();
    std::vector<std::int64_t> days;
    for (const HistoryRow& row : rows) {
        const auto day = dayOf(row);
        if (!day || *day > today) continue;  // a start ahead of the clock counts when it comes
        // Kept before the window tests below, so that streaks reach back over the whole log.
        days.push_back(*day);
        double strikes = 0;
        for (std::size_t k = 0; k < kStrikeKinds.size(); ++k) strikes += row.amounts[kColumns[k]];
        if (*day >= charts.firstDay) {
            charts.minutesPerDay[*day - charts.firstDay] += row.seconds / 60;
            add(charts.lastDays, row, strikes);
        }
        if (*day < charts.firstWeek) continue;
        const auto week = (weekStart(*day) - charts.firstWeek) / 7;
        charts.minutesPerWeek[week] += row.seconds / 60;
        for (std::size_t k = 0; k < kStrikeKinds.size(); ++k)
            charts.strikesPerWeek[week][k] += row.amounts[kColumns[k]];
        add(charts.lastWeeks, row, strikes);
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    streaks(days, today, charts);
    return charts;
}

}  // namespace vantora
