/*
 * Keeps only weak references to the published areas, so a control that lets go of its slot drops
 * out of later reads without unregistering.
 */
#include "base/chrome_area.hpp"

#include <algorithm>

namespace vantora {

ChromeArea::Slot ChromeArea::publish(std::weak_ptr<platform::Rect>& to) {
    Slot slot = std::make_shared<platform::Rect>();
    to = slot;
    return slot;
}

std::optional<platform::Rect> ChromeArea::read(const std::weak_ptr<platform::Rect>& from) {
    if (const Slot slot = from.lock()) return *slot;
    return std::nullopt;
}

double ChromeArea::topAbove(double bottom) const {
    // Smaller y is higher: bottom 1280 with areas at 1190 and 1080 gives 1080.
    for (const std::optional<platform::Rect>& over : {menuBar(), backButton()})
        if (over) bottom = std::min(bottom, over->y);
    return bottom;
}

}  // namespace vantora
