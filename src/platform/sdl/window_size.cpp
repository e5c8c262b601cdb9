#include "platform/sdl/window_size.hpp"

#include <algorithm>

namespace vantora::platform {

PixelSize firstWindowSize(std::optional<PixelSize> usable) {
    if (!usable || usable->w <= 0 || usable->h <= 0) return {450, 800};
    int h = usable->h * 9 / 10;
    int w = h * 9 / 16;
    if (w > usable->w) {
        // A desktop narrower than 9 : 16 (a display turned to portrait with a
        // wide task bar, say): the width is the limit.
        w = usable->w;
        h = std::min(usable->h, w * 16 / 9);
    }
    return {std::max(w, 1), std::max(h, 1)};
}

}  // namespace vantora::platform
