// Lengths in virtual units as whole display pixels.
#pragma once

#include <algorithm>
#include <cmath>

namespace vantora::platform {

// `units` virtual units at `scale` display pixels per unit, rounded to whole
// pixels and never less than one.
inline int wholePixels(double units, double scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

}  // namespace vantora::platform
