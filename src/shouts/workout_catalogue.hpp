// The 24 preset workouts: their names and default frequencies, typed once.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/context.hpp"
#include "shouts/shout_table.hpp"

namespace vantora {

// A shout's default frequency in a workout, the shout named as in the shout
// catalogue and looked up while the program is built.
struct ShoutDefault {
    consteval ShoutDefault(std::string_view shoutName, int freq)
        : shout(shoutNamed(shoutName)), frequency(freq) {}
    int shout;
    int frequency;
};

struct WorkoutDef {
    std::string_view name;  // "#" marks a line break
    // The shouts with a non-zero default.
    std::vector<ShoutDefault> defaults;
};

std::span<const WorkoutDef> workoutCatalogue();
// The default frequency of every shout of workout `id`, in shout-id order.
std::vector<double> defaultFrequencies(std::size_t workoutId);
// The catalogue name of a workout id; empty for an id that names no workout
// (a hand-edited file may hold one).
std::string_view workoutName(const AppState& st, double workoutId);

// Fills arrWorkoutName and varWorkoutCount.
void fillWorkoutCatalogue(Context& ctx);

}  // namespace vantora
