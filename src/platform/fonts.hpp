// The three fonts every screen draws with, and their sizes in virtual units
// (the height of the type; both backends size them the same way).
#pragma once

namespace vantora::platform {

enum class Font { Small, Medium, Large };

constexpr double fontSizeUnits(Font font) {
    switch (font) {
        case Font::Small: return 28;
        case Font::Medium: return 48;
        case Font::Large: return 180;
    }
    return 28;
}

}  // namespace vantora::platform
