// Statistics accounting: what a called shout adds, and the two resets.
#pragma once

#include <string_view>

#include "base/context.hpp"

namespace vantora {

// Adds what the shout whose first sound is `soundName` is worth to the total
// and the last-workout counter of its quantity, then writes the settings file.
void scrUpdateShoutStats(Context& ctx, std::string_view soundName, double lengthSeconds);
void scrResetLastStats(Context& ctx);
void scrResetTotalStats(Context& ctx);

}  // namespace vantora
