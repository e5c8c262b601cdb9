// The statistics screen: the last workout and the totals, and their reset.
#pragma once

#include "core/context.hpp"

namespace vantora {

void createRmStats(Context& ctx);

}  // namespace vantora
