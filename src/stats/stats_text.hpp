// The text of the statistics screen: the last workout, then the totals, one
// line per counter, each at its own height.
#pragma once

#include <string>
#include <vector>

#include "base/app_state.hpp"

namespace vantora {

struct StatsLine {
    double y;  // top edge, in virtual units; every line starts at x 25
    std::string text;
};

inline constexpr double kStatsLineX = 25;
inline constexpr double kStatsFirstLineY = 320;
inline constexpr double kStatsLineSpacing = 40;

// The top edge of line position `position` (1 for the first).
constexpr double statsLineY(int position) {
    return kStatsFirstLineY + kStatsLineSpacing * (position - 1);
}

// The position right after the last line, where scrolling stops.
inline constexpr int kStatsEndPosition = 39;

// The 36 lines, the values as the default conversion of a number gives them.
std::vector<StatsLine> statsLines(const AppState& st);

}  // namespace vantora
