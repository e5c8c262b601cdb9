// The default conversion of a number to text: whole numbers without
// decimals ("12"), other numbers with at most two decimals and no trailing
// zeros ("12.08", "7.5"). Never a locale's decimal comma, never an exponent.
#pragma once

#include <string>

namespace vantora::platform {

// Rounded half away from zero on the number's exact value, as people round
// by hand: 0.125 gives "0.13", while 1.005 (stored as 1.00499999…) gives "1".
// A value that rounds to zero shows no sign. NaN and the infinities, which
// the settings reader never lets in, give "nan", "inf" and "-inf".
std::string numberToText(double value);
// Exactly `decimals` decimals (0 to 20), rounded the same way: "1.0" for 1
// with one decimal, "3" for 2.5 with none.
std::string fixedText(double value, int decimals);

}  // namespace vantora::platform
