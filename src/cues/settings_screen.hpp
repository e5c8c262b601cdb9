// The timer settings screen rmSettings: a title, one row per cue, built from
// the cue rows, and last the row that leads to the volumes.
#pragma once

#include "base/context.hpp"

namespace vantora {

void createSettingsScreen(Context& ctx);

}  // namespace vantora
