// Putting a text inside the control that draws it: centred, or left-aligned
// at 5 % of the picture's width. A text with "#" line breaks is measured and
// placed as one block whose lines share one left edge. A text keeps to the
// part of the picture that its margins leave free (the table of pictures
// gives them): a text too big for it is drawn smaller, and a centred text
// that would run into a margin moves away from it.
#pragma once

#include <string_view>

#include "base/context.hpp"

namespace vantora {

void scrDrawOnCenter(Context& ctx, const platform::Control& control, platform::Font font,
                     std::string_view text);
void scrDrawLeftJustified(Context& ctx, const platform::Control& control, platform::Font font,
                          std::string_view text);

// The size, as a part of the font's own, at which a text fits `room`: 1 when
// it fits as it is.
double fitScale(Context& ctx, platform::Font font, std::string_view text, platform::Size room);

// Centres a text in `box`, within `room`, the part of the box it may use, at
// no more than `largestScale` times its font's size.
void drawCentredIn(Context& ctx, const platform::Rect& box, const platform::Rect& room,
                   platform::Font font, std::string_view text, double largestScale = 1);

}  // namespace vantora
