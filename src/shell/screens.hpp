// The app's ordered list of screens. A screen's position in this list is its
// identifier's index in the runtime and the one the view scaling counts by:
// every position but 4 is fitted to the display, and position 4 is the
// start-up screen, which keeps its designed view for the half second it is
// shown.
#pragma once

#include "core/context.hpp"

namespace vantora {

void registerScreens(Context& ctx);

}  // namespace vantora
