#include "core/base/confirm_dialog.hpp"

namespace vantora {

namespace {
constexpr double kOkLeftOfCentre = 260, kCancelRightOfCentre = 15, kButtonsBelowCentre = 25;
// Above everything of the screen: the rows, the text, the scroll track, the
// menu bar and the back control.
constexpr int kDialogLayer = 12;

void placeOnTop(platform::Control& c, double x, double y) {
    c.x = x;
    c.y = y;
    c.layer = kDialogLayer;
}
}  // namespace

void placeConfirmDialog(const platform::Runtime& rt, platform::Control& box,
                        platform::Control& ok, platform::Control& cancel, double centreX,
                        double centreY) {
    const platform::Rect size = rt.bounds(box);
    placeOnTop(box, centreX - size.w / 2, centreY - size.h / 2);
    box.holdsScreen = true;
    placeOnTop(ok, centreX - kOkLeftOfCentre, centreY + kButtonsBelowCentre);
    placeOnTop(cancel, centreX + kCancelRightOfCentre, centreY + kButtonsBelowCentre);
}

}  // namespace vantora
