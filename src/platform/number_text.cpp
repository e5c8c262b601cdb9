/*
 * Turns doubles into text with std::to_chars, which ignores the locale; numberToText() trims what
 * fixedText() gives it.
 */
#include "platform/number_text.hpp"

#include <charconv>
#include <cmath>

namespace vantora::platform {

std::string fixedText(double value, int decimals) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // The largest double has 309 digits before the point, which leaves room for a sign, the point
    // and 89 decimals.
    char buf[400];
    auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "0";
    std::string text(buf, end);
    // A value that rounds to zero shows no sign.
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
    return text;
}

std::string numberToText(double value) {
    std::string text = fixedText(value, 2);
    if (text.find('.') == std::string::npos) return text;  // nan, inf
    while (text.back() == '0') text.pop_back();
    // 100.00 is cut to "100." and then "100"; the point protects the whole number's own zeros.
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace vantora::platform
