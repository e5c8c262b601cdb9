// The shout pool: every shout id as often as its frequency in the workout
// loaded last.
#pragma once

#include "base/context.hpp"

namespace vantora {

void scrSetListShout(Context& ctx, double workoutId);

}  // namespace vantora
