// The default conversion of a number to text: whole numbers without
// decimals ("12"), other numbers with at most two decimals and no trailing
// zeros ("12.08", "7.5"). Never a locale's decimal comma.
#pragma once

#include <string>

namespace vantora::platform {

std::string numberToText(double value);
// Exactly `decimals` decimals ("1.0"); a whole number for 0 ("3").
std::string fixedText(double value, int decimals);

}  // namespace vantora::platform
