// The History screen, reached from the statistics: the minutes trained a day
// over the last five weeks, a week over the last 26, and the strikes a week
// by kind; a swipe, the arrow keys or the arrows beside the title turn from
// one chart to the next, and a tap on a bar (or Up and Down on the focused
// chart) shows its day's or week's figures, with the streaks and the totals
// of the period under the chart. An empty log shows a plain message.
#pragma once

#include "base/context.hpp"

namespace vantora {

void createRmHistory(Context& ctx);

}  // namespace vantora
