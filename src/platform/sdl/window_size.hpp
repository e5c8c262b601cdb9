// The window's size: the first one, portrait, 9 : 16, about nine tenths of
// the height the desktop leaves free and never larger than that space; or
// the one asked for on the command line as WIDTHxHEIGHT.
#pragma once

#include <optional>
#include <string_view>

namespace vantora::platform {

struct PixelSize {
    int w = 0;
    int h = 0;
};

// The sides a window may have, in pixels: below 100 nothing is readable,
// above 16384 no renderer can make the surface.
inline constexpr int kMinWindowSide = 100;
inline constexpr int kMaxWindowSide = 16384;

// How the window opens: at `size` when given (else at firstWindowSize()),
// and filling the desktop when `fullscreen`.
struct WindowOptions {
    std::optional<PixelSize> size;
    bool fullscreen = false;
};

// `usable` is the display's usable area (without task bars); when it is not
// known the window opens at 450 × 800.
PixelSize firstWindowSize(std::optional<PixelSize> usable);

// "540x960": two whole numbers in digits only, each from kMinWindowSide to
// kMaxWindowSide, with a lower-case 'x' between and nothing else around.
std::optional<PixelSize> parseWindowSize(std::string_view text);

}  // namespace vantora::platform
