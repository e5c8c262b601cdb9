// Doubles to text and back in the forms std::to_chars and std::from_chars
// give, in every locale. Where the standard library has the floating-point
// <charconv> these are those calls; elsewhere (a C++ library without them,
// such as the one of the WebAssembly build) the printf family gives the same
// bytes: the `printf_chars` versions, built everywhere so that the desktop
// tests can hold them to the real ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantora::platform {

// std::to_chars(value): the shortest text that reads back as the same
// double, fixed or with an exponent, whichever is shorter (fixed on a tie):
// "0.1", "1e+56", "5e-324", "-0", "inf", "nan".
std::string shortestChars(double value);
// std::to_chars(value, std::chars_format::fixed, decimals): exactly
// `decimals` decimals, correctly rounded from the double's exact value.
std::string fixedChars(double value, int decimals);
// std::from_chars(general) over the whole text: the number, or nothing when
// the text is not wholly one or lies beyond the range of a double. No
// leading blanks or '+', no hexadecimal; "inf", "infinity" and "nan" are
// numbers.
std::optional<double> fromChars(std::string_view text);

// Adds one unit in the last place of a string of digits, which may hold a
// point: "12.99" becomes "13.00", "99" becomes "100".
void addOneInLastPlace(std::string& digits);

namespace printf_chars {
std::string shortestChars(double value);
std::string fixedChars(double value, int decimals);
std::optional<double> fromChars(std::string_view text);
}  // namespace printf_chars

}  // namespace vantora::platform
