// Where a confirmation dialog stands: its box centred on a point, OK 260
// units left of it and Cancel 15 right of it, both 25 below, over
// everything but the menu bar. A touch inside the box reaches only the
// dialogs and the menu bar, never the screen beneath.
#pragma once

#include "platform/control.hpp"
#include "platform/runtime.hpp"

namespace vantora {

void placeConfirmDialog(const platform::Runtime& rt, platform::Control& box,
                        platform::Control& ok, platform::Control& cancel, double centreX,
                        double centreY);

}  // namespace vantora
