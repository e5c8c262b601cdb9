// The back control on the screen, for devices whose system gives no back
// gesture or key (an installed app on an iPhone, a desktop window without a
// keyboard): the screens whose only way out is the back key carry it. It
// stands at the bottom left of the visible area, also on a screen that
// scrolls: on a tall phone in the margin below the screen, on a wide window
// in the margin beside it, and at 9:16 where the menu bar stands on the
// menu screens.
#pragma once

#include "base/picture_control.hpp"

namespace vantora {

class objBackButton : public PictureControl {
public:
    static constexpr double kX = 10;  // from the visible area's left edge
    // Its top edge, above the visible area's bottom edge: on a scrolled list
    // it sits clear of the last row, in the room left below the swipe stopper.
    static constexpr double kAboveBottom = 120;

    explicit objBackButton(Context& ctx);
    // What the back key does here, with the click; a press where the back
    // key would do nothing plays nothing.
    void onPressed() override;
    // After the view moved, so it stays at the bottom of what is shown; it
    // publishes where it stands (Context::chrome).
    void onEndOfFrame() override;
    platform::Access access() const override;

private:
    ChromeArea::Slot place_;
};

// Puts the control on the current screen, unless the device has a back
// gesture of its own.
void createOnScreenBack(Context& ctx);

}  // namespace vantora
