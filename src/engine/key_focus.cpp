/*
 * Orders controls by layer and position, and finds an arrow key's target by scoring the offsets
 * between centres. The index neighbourOf returns refers to the list as it was passed, so sorting
 * that list afterwards makes the index stale.
 */
#include "engine/key_focus.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantora::platform {

void sortReadingOrder(std::vector<FocusEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const FocusEntry& a, const FocusEntry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        // Rows are told apart by exact y: a control at y 100.5 comes after everything at 100 in
        // its layer, however far left it stands.
        if (a.bounds.y != b.bounds.y) return a.bounds.y < b.bounds.y;
        return a.bounds.x < b.bounds.x;
    });
}

namespace {

struct Centre {
    double x, y;
};

Centre centreOf(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// How far `to` lies along the direction from `from` (above 0 when it lies
// that way) and how far across it.
void distances(Centre from, Centre to, Direction d, double& along, double& across) {
    switch (d) {
        case Direction::Up:
            along = from.y - to.y;
            across = std::fabs(to.x - from.x);
            break;
        case Direction::Down:
            along = to.y - from.y;
            across = std::fabs(to.x - from.x);
            break;
        case Direction::Left:
            along = from.x - to.x;
            across = std::fabs(to.y - from.y);
            break;
        case Direction::Right:
            along = to.x - from.x;
            across = std::fabs(to.y - from.y);
            break;
    }
}

}  // namespace

int neighbourOf(const std::vector<FocusEntry>& entries, int from, Direction direction) {
    // An index outside the list throws std::out_of_range; −1 does too, as the cast makes it huge.
    const Centre start = centreOf(entries.at(static_cast<std::size_t>(from)).bounds);
    int best = -1;
    double bestScore = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (static_cast<int>(i) == from) continue;
        double along = 0, across = 0;
        distances(start, centreOf(entries[i].bounds), direction, along, across);
        // Half a unit: a control beside this one is not above or below it.
        if (along < 0.5) continue;
        // One 100 ahead and 40 aside scores 180 and loses to one 150 straight ahead.
        const double score = along + 2 * across;
        // Strictly less, so the earlier entry wins a tie.
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace vantora::platform
