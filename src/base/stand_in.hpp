// Until a control's picture exists, a labelled outline stands in for it, so
// that every control can be seen and touched.
#pragma once

#include <string_view>

#include "base/context.hpp"

namespace vantora {

// Draws the control's picture in its look, or the stand-in when the picture
// is missing.
void drawPictureOrStandIn(Context& ctx, const platform::Control& control, std::string_view label);

}  // namespace vantora
