// The default conversion of a number to text, and the fixed-decimals form
// the main screen uses: rounding, signs, trailing zeros and the values a
// hand-edited file or a long history could bring.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "util/number_text.hpp"

namespace vantora::platform {
namespace {

struct TextCase {
    double value;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    return out << c.value << " -> \"" << c.text << "\"";
}

class NumberToText : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberToText, Converts) { EXPECT_EQ(numberToText(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Values, NumberToText,
    ::testing::Values(
        // Whole numbers carry no decimals and no point.
        TextCase{0, "0"}, TextCase{12, "12"}, TextCase{-7, "-7"}, TextCase{100, "100"},
        // At most two decimals, trailing zeros dropped.
        TextCase{12.0 + 1.0 / 12, "12.08"}, TextCase{7.5, "7.5"}, TextCase{15 / 1.3, "11.54"},
        TextCase{0.1 + 0.2, "0.3"}, TextCase{-3.25, "-3.25"}, TextCase{2.999, "3"},
        TextCase{9.996, "10"}, TextCase{99.999, "100"},
        // Exact halves round away from zero; values stored just below a half
        // round down, as their stored value says.
        TextCase{0.125, "0.13"}, TextCase{0.375, "0.38"}, TextCase{-0.125, "-0.13"},
        TextCase{18.625, "18.63"}, TextCase{1.005, "1"}, TextCase{0.005, "0.01"},
        // Nothing that shows as zero has a sign.
        TextCase{-0.0, "0"}, TextCase{-0.004, "0"}, TextCase{-0.001, "0"}, TextCase{1e-300, "0"},
        TextCase{std::numeric_limits<double>::denorm_min(), "0"},
        // Large values in plain digits, never with an exponent.
        TextCase{1e15, "1000000000000000"}, TextCase{1e21, "1000000000000000000000"},
        TextCase{123456789.125, "123456789.13"},
        // Not numbers: the settings reader keeps them out, but they still
        // give a text and no crash.
        TextCase{std::numeric_limits<double>::quiet_NaN(), "nan"},
        TextCase{-std::numeric_limits<double>::quiet_NaN(), "nan"},
        TextCase{std::numeric_limits<double>::infinity(), "inf"},
        TextCase{-std::numeric_limits<double>::infinity(), "-inf"}));

TEST(NumberToTextLimits, TheLargestDoubleIsAllItsDigits) {
    const std::string text = numberToText(std::numeric_limits<double>::max());
    EXPECT_EQ(text.size(), 309u);
    EXPECT_EQ(text.substr(0, 6), "179769");
    EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(numberToText(-std::numeric_limits<double>::max()), "-" + text);
}

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const FixedCase& c) {
    return out << c.value << " with " << c.decimals << " -> \"" << c.text << "\"";
}

class FixedText : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedText, Converts) {
    EXPECT_EQ(fixedText(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FixedText,
    ::testing::Values(FixedCase{1, 1, "1.0"}, FixedCase{1.25, 1, "1.3"}, FixedCase{0.95, 1, "0.9"},
                      FixedCase{2.5, 0, "3"}, FixedCase{3.5, 0, "4"}, FixedCase{-2.5, 0, "-3"},
                      FixedCase{-0.4, 0, "0"}, FixedCase{-0.04, 1, "0.0"},
                      FixedCase{9.95, 1, "9.9"}, FixedCase{9.96, 1, "10.0"},
                      FixedCase{99.5, 0, "100"}, FixedCase{0.1, 20, "0.10000000000000000555"},
                      // Out-of-range decimal counts are held to 0 … 20.
                      FixedCase{2.5, -3, "3"}, FixedCase{1.0 / 3, 99, "0.33333333333333331483"}));

}  // namespace
}  // namespace vantora::platform
