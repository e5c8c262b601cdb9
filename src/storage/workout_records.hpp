// The workout records of the settings file: one section per workout with its
// name and the frequency of every shout.
#pragma once

#include <vector>

#include "base/context.hpp"

namespace vantora {

// Row 0 of arrWorkoutData, the frequencies of the record loaded last (made
// empty when there is no row).
std::vector<double>& loadedFrequencies(AppState& st);

// Loads workout `id`'s frequencies into row 0 of arrWorkoutData, each a whole
// number 0 … 9 (a missing one or no number reads as 9, any other number as
// the nearest of them).
void scrReadWorkoutData(Context& ctx, double workoutId);
// Stores row 0 of arrWorkoutData as workout `id`'s record, with its catalogue name.
void scrWriteWorkoutData(Context& ctx, double workoutId);
// Writes workout `n`'s default record into the settings file, which the
// caller has open already.
void scrDefaultWorkoutData(Context& ctx, int n);
// The first-use step: all 24 default records in order, into the open file.
void writeAllDefaultWorkoutRecords(Context& ctx);
// Only the default records that the open file lacks (a damaged file keeps
// the records it still holds).
void writeMissingDefaultWorkoutRecords(Context& ctx);
// Whether the open file holds any workout record.
bool anyWorkoutRecordStored(const platform::SettingsFile& ini);
// Restores the current workout's default record (nothing for an id that
// names no workout).
void restoreCurrentWorkoutDefaults(Context& ctx);

}  // namespace vantora
