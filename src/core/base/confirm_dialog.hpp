// Where a confirmation dialog stands: its box centred on a point, OK 260
// units left of it and Cancel 15 right of it, both 25 below, over
// everything, on a shade that dims the whole visible area. While it is up
// the shade holds the screen: a touch or the wheel, inside the box or not,
// reaches only the dialog (only OK and Cancel act), never the screen beneath
// nor the menu bar.
#pragma once

#include "platform/control.hpp"
#include "platform/runtime.hpp"

namespace vantora {

void placeConfirmDialog(platform::Runtime& rt, platform::Control& box, platform::Control& ok,
                        platform::Control& cancel, double centreX, double centreY);

}  // namespace vantora
