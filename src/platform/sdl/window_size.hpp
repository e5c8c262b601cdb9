// The window's first size: portrait, 9 : 16, about nine tenths of the height
// the desktop leaves free, never larger than that space.
#pragma once

#include <optional>

namespace vantora::platform {

struct PixelSize {
    int w = 0;
    int h = 0;
};

// `usable` is the display's usable area (without task bars); when it is not
// known the window opens at 450 × 800.
PixelSize firstWindowSize(std::optional<PixelSize> usable);

}  // namespace vantora::platform
