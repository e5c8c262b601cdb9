// Putting a text inside the control that draws it: centred, or left-aligned
// at 5 % of the picture's width. A text with "#" line breaks is measured and
// placed as one block whose lines share one left edge.
#pragma once

#include <string_view>

#include "core/context.hpp"

namespace vantora {

void scrDrawOnCenter(Context& ctx, const platform::Control& control, platform::Font font,
                     std::string_view text);
void scrDrawLeftJustified(Context& ctx, const platform::Control& control, platform::Font font,
                          std::string_view text);

}  // namespace vantora
