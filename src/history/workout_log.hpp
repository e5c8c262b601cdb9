// A workout's row in the training log: its start is marked when its first
// round starts from the beginning, and it is logged once, when the workout
// ends or is reset after some training (a round done, a minute counted or
// anything the statistics count for it).
#pragma once

#include "base/context.hpp"

namespace vantora {

void markWorkoutStart(Context& ctx);
// Logs the workout begun at the last mark, once; nothing when none was
// marked or nothing was trained since.
void logWorkout(Context& ctx);

// The row of the workout as the statistics of the last workout count it.
HistoryRow workoutRow(const AppState& st);

}  // namespace vantora
