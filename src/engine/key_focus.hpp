// The geometry of the keyboard's focus: the reading order of a screen's
// controls and the nearest one in the direction of an arrow key.
#pragma once

#include <vector>

#include "platform/access.hpp"

namespace vantora::platform {

class Control;

struct FocusEntry {
    Control* control = nullptr;
    Rect bounds;  // virtual units
    Access access;
    int layer = 0;
};

// The screen's content before what stands over it (the menu bar and the
// back button over a list that scrolls beneath them), and within a layer
// top to bottom, then left to right, by the top-left corner; controls on
// the same spot keep their order.
void sortReadingOrder(std::vector<FocusEntry>& entries);

enum class Direction { Up, Down, Left, Right };

// The entry nearest to entries[from] whose centre lies in `direction` of its
// centre, the distance across that direction counting twice; −1 when none
// does.
int neighbourOf(const std::vector<FocusEntry>& entries, int from, Direction direction);

}  // namespace vantora::platform
