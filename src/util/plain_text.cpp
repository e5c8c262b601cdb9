#include "util/plain_text.hpp"

namespace vantora::platform {

bool isControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

// The length of the UTF-8 sequence at `i` (a byte of ASCII is one), or 0
// when the bytes there are no UTF-8: a stray continuation byte, a sequence
// cut short, too long for its code point, a surrogate, or beyond U+10FFFF.
std::size_t utf8SequenceAt(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) return 1;
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (length == 0 || c > 0xF4 || i + length > text.size()) return 0;
    char32_t point = c & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        point = (point << 6) | (next & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < smallest[length] || point > 0x10FFFF || surrogate ? 0 : length;
}

// Whether the line is text the app could have written: UTF-8 without
// control characters (a tab aside). A line with other bytes is damage (a
// file partly overwritten), which is dropped rather than carried into every
// later save.
bool isPlainText(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t length = utf8SequenceAt(line, i);
        if (length == 0 || isControl(static_cast<unsigned char>(line[i]))) return false;
        i += length;
    }
    return true;
}

}  // namespace vantora::platform
