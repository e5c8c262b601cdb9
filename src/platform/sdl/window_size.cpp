#include "platform/sdl/window_size.hpp"

#include <algorithm>
#include <charconv>

namespace vantora::platform {
namespace {

// A side in digits only: from_chars alone would also take a leading '-'.
std::optional<int> parseSide(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < kMinWindowSide || value > kMaxWindowSide) return std::nullopt;
    return value;
}

}  // namespace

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

std::optional<PixelSize> parseWindowSize(std::string_view text) {
    std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    std::optional<int> w = parseSide(text.substr(0, x));
    std::optional<int> h = parseSide(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return PixelSize{*w, *h};
}

}  // namespace vantora::platform
