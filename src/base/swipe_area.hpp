// The scroll track at the right edge of a scrolling screen: a faint line
// down the visible area (above the menu bar, where the screen has one) and
// a thumb on it that shows where the list stands, at the top when the view
// is at the top and at the bottom when it can scroll no further.
#pragma once

#include <optional>

#include "base/context.hpp"
#include "platform/virtual_screen.hpp"

namespace vantora {

class objSwipeArea : public AppControl {
public:
    // Its left edge: what answers a touch on a scrolling screen ends here,
    // so that a drag on the track scrolls instead of choosing.
    static constexpr double kX = 670;
    static constexpr double kWidth = platform::kVirtualWidth - kX;

    explicit objSwipeArea(Context& ctx);
    // After the view moved: down the whole visible area.
    void onEndOfFrame() override;
    void onDraw(platform::Renderer& renderer) override;

private:
    struct Track {
        double top, bottom;
    };
    Track track() const;
    // The thumb's top; none when the whole list is shown.
    std::optional<double> thumbY(const Track& track) const;
};

}  // namespace vantora
