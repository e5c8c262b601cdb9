// Fitting the 720 × 1280 virtual screen to the display: the whole height
// always fills the display, the width is centred (cut or widened evenly).
#pragma once

#include "core/context.hpp"

namespace vantora {

void scrScaleView(Context& ctx);

}  // namespace vantora
