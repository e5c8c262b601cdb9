#include "util/number_text.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "util/real_chars.hpp"

namespace vantora::platform {

namespace {

// Enough decimals for the exact value of any double (the smallest has 1074),
// so the digit after the cut is the true one and not itself rounded.
constexpr int kExactDecimals = 1074;
constexpr int kMaxDecimals = 20;

// |value| with `decimals` decimals, rounded half away from zero.
std::string roundedMagnitude(double magnitude, int decimals) {
    const std::string exactText = fixedChars(magnitude, kExactDecimals);
    const std::string_view exact(exactText);
    const std::size_t point = exact.find('.');
    const std::size_t firstDropped = point + 1 + static_cast<std::size_t>(decimals);
    std::string digits(exact.substr(0, decimals > 0 ? firstDropped : point));
    if (exact[firstDropped] >= '5') addOneInLastPlace(digits);
    return digits;
}

}  // namespace

std::string fixedText(double value, int decimals) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    std::string text = roundedMagnitude(std::fabs(value), std::clamp(decimals, 0, kMaxDecimals));
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    if (std::signbit(value) && !zero) text.insert(text.begin(), '-');
    return text;
}

std::string numberToText(double value) {
    std::string text = fixedText(value, 2);
    if (text.find('.') == std::string::npos) return text;  // nan, inf
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace vantora::platform
