// What stands over a screen's content at the bottom of the visible area and
// stays there while the content scrolls: the menu bar and the back control.
// Each publishes its area here for as long as it lives (it holds the slot
// and fills it whenever it moves), so that a list keeps its track and the
// row it brings into view clear of them, and a row leaves a touch on the bar
// to the bar. A control that has gone publishes nothing.
#pragma once

#include <memory>
#include <optional>

#include "platform/services.hpp"

namespace vantora {

class ChromeArea {
public:
    // A control's area as it publishes it: set it whenever the control moves.
    using Slot = std::shared_ptr<platform::Rect>;
    [[nodiscard]] Slot publishMenuBar() { return publish(menuBar_); }
    [[nodiscard]] Slot publishBackButton() { return publish(backButton_); }

    std::optional<platform::Rect> menuBar() const { return read(menuBar_); }
    std::optional<platform::Rect> backButton() const { return read(backButton_); }
    // The top edge of whichever of the two stands highest, or `bottom` when
    // neither reaches above it.
    double topAbove(double bottom) const;

private:
    static Slot publish(std::weak_ptr<platform::Rect>& to);
    static std::optional<platform::Rect> read(const std::weak_ptr<platform::Rect>& from);
    std::weak_ptr<platform::Rect> menuBar_;
    std::weak_ptr<platform::Rect> backButton_;
};

}  // namespace vantora
