// The statistics screen rmStats: the last workout and the totals, scrolling,
// and the control that clears them after a confirmation.
#pragma once

#include "base/context.hpp"

namespace vantora {

void createRmStats(Context& ctx);

}  // namespace vantora
