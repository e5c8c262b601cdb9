// The timer settings screen rmSettings: a title and one row per cue, built
// from the cue rows.
#pragma once

#include "base/context.hpp"

namespace vantora {

void createSettingsScreen(Context& ctx);

}  // namespace vantora
