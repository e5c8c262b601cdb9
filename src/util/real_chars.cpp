#include "util/real_chars.hpp"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

namespace vantora::platform {

void addOneInLastPlace(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

namespace printf_chars {
namespace {

// The "C" locale for this thread while it lives, so that printf and strtod
// use '.' whatever locale the program runs in.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t cLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        return c;
    }
    locale_t previous_;
};

// A double's significant digits and decimal exponent: 1250 is "125", 3.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// The digits and exponent of a %.*e text ("1.250e+03" is "1250", 3).
Digits digitsOf(const char* text) {
    Digits d;
    const char* c = text;
    for (; *c != 'e'; ++c)
        if (*c != '.') d.digits += *c;
    d.exponent = std::atoi(c + 1);
    return d;
}

bool readsBackAs(const Digits& d, double magnitude) {
    const std::string text =
        d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
    return std::strtod(text.c_str(), nullptr) == magnitude;
}

// The fewest significant digits that read back as `magnitude` (finite, not
// negative), and of those the nearest. %.*e rounds correctly, so at each
// length the nearest digits are tried first; when they fall below the
// doubles that read back as `magnitude` (which reach less far below a power
// of two than above it), the digits one step above may still be inside.
Digits shortestDigits(double magnitude) {
    char text[40];
    for (int precision = 0; precision <= 16; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, magnitude);
        Digits nearest = digitsOf(text);
        if (precision == 16 || readsBackAs(nearest, magnitude)) return nearest;
        Digits above = nearest;
        addOneInLastPlace(above.digits);
        if (above.digits.size() > nearest.digits.size()) {  // 999 became 1000
            above.digits.pop_back();
            ++above.exponent;
        }
        if (readsBackAs(above, magnitude)) return above;
    }
    return {};
}

std::string scientific(const Digits& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
    const int e = std::abs(d.exponent);
    text.append(d.exponent < 0 ? "e-" : "e+").append(e < 10 ? "0" : "");
    return text.append(std::to_string(e));
}

std::string fixed(const Digits& d) {
    const auto whole = static_cast<std::size_t>(std::max(d.exponent + 1, 0));
    if (d.digits.size() <= whole) return d.digits + std::string(whole - d.digits.size(), '0');
    if (d.exponent < 0) {
        const auto zeros = static_cast<std::size_t>(-d.exponent - 1);
        return std::string("0.").append(zeros, '0').append(d.digits);
    }
    return d.digits.substr(0, whole).append(".").append(d.digits, whole);
}

bool hasNonZeroDigitBeforeExponent(std::string_view text) {
    for (char c : text) {
        if (c == 'e' || c == 'E') return false;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

}  // namespace

std::string shortestChars(double value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    CLocaleScope c;
    Digits d = shortestDigits(std::fabs(value));
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    const std::string exponent = scientific(d);
    // Whole numbers take as many characters fixed whatever their digits, and
    // to_chars gives the double's exact digits there ("123456789012345683968").
    const std::string plain = d.exponent + 1 > static_cast<int>(d.digits.size())
                                  ? fixedChars(std::fabs(value), 0)
                                  : fixed(d);
    return sign + (plain.size() <= exponent.size() ? plain : exponent);
}

std::string fixedChars(double value, int decimals) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    CLocaleScope c;
    // A sign, 309 digits before the point at most, the point, the decimals.
    std::string text(312 + static_cast<std::size_t>(decimals), '\0');
    const int length = std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<double> fromChars(std::string_view text) {
    std::string_view body = text.starts_with('-') ? text.substr(1) : text;
    if (body.empty()) return std::nullopt;
    const char first = body.front();
    const bool numeral = (first >= '0' && first <= '9') || first == '.';
    const bool word = first == 'i' || first == 'I' || first == 'n' || first == 'N';
    // strtod also takes blanks, a '+' and hexadecimal, which from_chars does not.
    if (!numeral && !word) return std::nullopt;
    if (body.size() > 1 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X'))
        return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    double value = 0;
    {
        CLocaleScope c;
        value = std::strtod(copy.c_str(), &end);
    }
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    // Beyond the range: strtod gives an infinity or zero where from_chars
    // says out of range.
    if (numeral && std::isinf(value)) return std::nullopt;
    if (numeral && value == 0 && hasNonZeroDigitBeforeExponent(body)) return std::nullopt;
    return value;
}

}  // namespace printf_chars

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::string shortestChars(double value) {
    // The shortest round-trip form of any double is at most 24 characters.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string fixedChars(double value, int decimals) {
    std::string text(312 + static_cast<std::size_t>(decimals), '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed, decimals);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

std::optional<double> fromChars(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

#else

std::string shortestChars(double value) { return printf_chars::shortestChars(value); }
std::string fixedChars(double value, int decimals) {
    return printf_chars::fixedChars(value, decimals);
}
std::optional<double> fromChars(std::string_view text) { return printf_chars::fromChars(text); }

#endif

}  // namespace vantora::platform
