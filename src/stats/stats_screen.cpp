#include "stats/stats_screen.hpp"

#include "shell/placeholder.hpp"

namespace vantora {

void createRmStats(Context& ctx) { createPlaceholder(ctx, "rmStats"); }

}  // namespace vantora
