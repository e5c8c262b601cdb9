#include "history/workout_log.hpp"

#include <algorithm>
#include <cmath>

#include "history/history_dates.hpp"

namespace vantora {
namespace {

// The workout's name as a line of text: its line breaks ('#') as spaces.
std::string workoutName(const AppState& st) {
    const auto id = static_cast<std::size_t>(st.varWorkoutId);
    std::string name = id < st.arrWorkoutName.size() ? st.arrWorkoutName[id] : std::string();
    std::replace(name.begin(), name.end(), '#', ' ');
    return name;
}

bool trained(const HistoryRow& row) {
    return row.seconds > 0 || row.rounds > 0 ||
           std::any_of(row.amounts.begin(), row.amounts.end(), [](double a) { return a > 0; });
}

}  // namespace

HistoryRow workoutRow(const AppState& st) {
    HistoryRow row;
    row.start = st.workoutStartedAt;
    // To the millisecond: the minutes add up in steps that binary cannot hold.
    row.seconds = std::round(st.varLastMinutes * 60'000) / 1000;
    row.rounds = st.varLastRounds;
    row.workout = workoutName(st);
    for (std::size_t i = 0; i < kLoggedQuantities; ++i) row.amounts[i] = st.*loggedQuantity(i).last;
    return row;
}

void markWorkoutStart(Context& ctx) {
    ctx.st.workoutStartedAt = formatStart(ctx.sv.device.localTime());
}

void logWorkout(Context& ctx) {
    if (ctx.st.workoutStartedAt.empty()) return;
    const HistoryRow row = workoutRow(ctx.st);
    if (!trained(row)) return;  // a reset before anything counted
    ctx.st.workoutStartedAt.clear();
    if (ctx.history) ctx.history->append(row);
}

}  // namespace vantora
