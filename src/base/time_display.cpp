#include "base/time_display.hpp"

#include <cmath>
#include <cstdio>

namespace vantora {

std::string formatTimeDisplay(double t) {
    // Negative, endless or not-a-number times (only from a hand-edited file)
    // show as the nearest time that can be written.
    if (!(t >= 0)) t = 0;
    if (t > 1e12) t = 1e12;
    const double minutes = std::floor(t / 60);
    double seconds = std::round((t / 60 - minutes) * 60);
    if (seconds > 59) seconds = 59;
    char text[40];
    std::snprintf(text, sizeof text, "%02lld:%02d", static_cast<long long>(minutes),
                  static_cast<int>(seconds));
    return text;
}

}  // namespace vantora
