// The printf-based conversions that stand in for floating-point <charconv>
// where the C++ library lacks it must give the very bytes std::to_chars gives
// (the settings file is the same text on every system) and accept exactly
// the texts std::from_chars accepts.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "util/real_chars.hpp"

namespace vantora::platform {
namespace {

using Limits = std::numeric_limits<double>;

// The reference text for the shortest form. std::to_chars writes no terminator, so the string is
// built from the start of the buffer up to the returned end. The longest shortest form of a double
// has 24 characters, as in "-2.2250738585072014e-308", so 64 bytes hold it and the error code
// isn't looked at.
std::string realToChars(double value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The reference text for a fixed number of decimals. The longest one asked for here is the largest
// double with 1074 decimals: 309 digits, the point and 1074 digits, 1384 characters in all. A
// larger value of decimals needs a larger buffer, since a failed conversion isn't noticed.
std::string fixedToChars(double value, int decimals) {
    std::string text(2000, '\0');
    auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                             std::chars_format::fixed, decimals)
                   .ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

// std::from_chars stops at the first character that doesn't fit and still reports success, so the
// end pointer is compared too: "1e" reads as 1 with the "e" left over and counts as refused. An
// out-of-range text such as "1e999" is refused through the error code.
std::optional<double> realFromChars(std::string_view text) {
    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Copies the bits as they are, where a cast would convert the number. Some patterns are NaNs or
// infinities, which the caller has to expect.
double fromBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// What the app writes (times, counts, frequencies, identifiers) and the
// places where the fixed and the exponent form change over or are the same
// length, the ends of the range, and the decimal values no double is.
std::vector<double> tableOfValues() {
    // Fixed and exponent form tie at 1e4 ("10000" and "1e+04"), where the fixed form is taken; at
    // 1e5 the exponent form is shorter by one character. 9007199254740993 is 2^53 + 1, which no
    // double holds, so the literal becomes 9007199254740992.
    std::vector<double> values = {0,
                                  -0.0,
                                  1,
                                  -1,
                                  5,
                                  0.1,
                                  0.2,
                                  0.3,
                                  1.0 / 3,
                                  2.0 / 3,
                                  0.7,
                                  9.5,
                                  12.083333333333334,
                                  59.99999999999999,
                                  60,
                                  100,
                                  300,
                                  3600,
                                  123456,
                                  1234567,
                                  36000.5,
                                  0.001,
                                  0.0001,
                                  1e-5,
                                  1e-7,
                                  1e4,
                                  1e5,
                                  1e15,
                                  1e16,
                                  1e17,
                                  1e20,
                                  1e21,
                                  1e22,
                                  1e23,
                                  1e56,
                                  1e300,
                                  1.2345678901234568e20,
                                  1.2345678901234568e21,
                                  123456789012345.6,
                                  9007199254740993.0,
                                  Limits::max(),
                                  -Limits::max(),
                                  Limits::min(),
                                  Limits::denorm_min(),
                                  2.2250738585072009e-308,
                                  Limits::infinity(),
                                  -Limits::infinity(),
                                  Limits::epsilon(),
                                  4.35,
                                  0.125,
                                  2.5,
                                  1.005};
    // The powers of two from the smallest subnormal to the largest exponent. Above the subnormals,
    // the gap to the next double below a power of two is half the gap above it, an edge case for
    // finding the shortest digits.
    for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
    // std::pow may be off in the last bit; that does no harm, as both conversions are given the
    // same double.
    for (int e = -30; e <= 30; ++e) values.push_back(std::pow(10.0, e));
    // A fixed seed, and an engine whose output the standard lays down, so a failure comes back on
    // the next run.
    std::mt19937_64 bits(2026);
    for (int i = 0; i < 20000; ++i) {
        const double value = fromBits(bits());
        // Random bits spread the values over the whole exponent range, but about one pattern in
        // 2048 is a NaN, whose spelling std::to_chars leaves to the library.
        if (!std::isnan(value)) values.push_back(value);
    }
    return values;
}

TEST(PrintfChars, ShortestGivesTheBytesOfToChars) {
    int mismatches = 0;
    for (double value : tableOfValues()) {
        const std::string expected = realToChars(value);
        // Compared as text, which tells "-0" from "0". The check lets the loop go on, so several
        // failing values are listed in one run.
        EXPECT_EQ(printf_chars::shortestChars(value), expected) << "bits of " << expected;
        mismatches += printf_chars::shortestChars(value) != expected;
        // FAIL returns from the test, here at the 21st mismatch; otherwise a general error would
        // print thousands of lines.
        if (mismatches > 20) FAIL() << "too many to list";
    }
}

TEST(PrintfChars, FixedGivesTheBytesOfToChars) {
    for (double value : tableOfValues()) {
        if (std::isinf(value)) continue;  // to_chars prints them too; the app never asks
        for (int decimals : {0, 1, 2, 20}) {
            // Rounding has to go by the exact binary value: 2.5 with 0 decimals is a true tie,
            // while 1.005 with 2 decimals is not, as its double lies slightly below and gives
            // "1.00".
            ASSERT_EQ(printf_chars::fixedChars(value, decimals), fixedToChars(value, decimals))
                << realToChars(value) << " with " << decimals << " decimals";
        }
    }
    // The exact expansion the rounding by hand reads its digits from.
    for (double value : {0.1, 1.005, Limits::denorm_min(), Limits::max(), 0.125}) {
        // The smallest subnormal is 2^-1074, whose last digit is the 1074th decimal, so no double
        // needs more and nothing is rounded here.
        EXPECT_EQ(printf_chars::fixedChars(value, 1074), fixedToChars(value, 1074))
            << realToChars(value);
    }
}

TEST(PrintfChars, ReadsExactlyWhatFromCharsReads) {
    // Among these are texts that strtod takes but std::from_chars doesn't take whole: a leading
    // plus or white space, and hexadecimal. Others sit at the limits: "1.7976931348623158e308"
    // still rounds to the largest double, while the same text ending in 159 overflows.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "5",
                                      "-2.5",
                                      "0.1",
                                      ".5",
                                      "5.",
                                      "-.5",
                                      ".",
                                      "-",
                                      "",
                                      "1e5",
                                      "1E5",
                                      "1e+5",
                                      "1e-7",
                                      "1e",
                                      "1e+",
                                      "e5",
                                      "1.5e300",
                                      "12.083333333333334",
                                      "007",
                                      "1_0",
                                      "1,5",
                                      "inf",
                                      "-inf",
                                      "INF",
                                      "Infinity",
                                      "infinity",
                                      "infinit",
                                      "nan",
                                      "NaN",
                                      "-nan",
                                      "nan(123)",
                                      "+5",
                                      "+inf",
                                      " 5",
                                      "5 ",
                                      "\f5",
                                      "\v5",
                                      "0x10",
                                      "0X1p3",
                                      "-0x1",
                                      "x10",
                                      "1e999",
                                      "-1e999",
                                      "1e308",
                                      "1.8e308",
                                      "1.7976931348623157e308",
                                      "1.7976931348623158e308",
                                      "1.7976931348623159e308",
                                      "4.9406564584124654e-324",
                                      "3e-324",
                                      "2.5e-324",
                                      "2e-324",
                                      "1e-400",
                                      "0e999",
                                      "0.0e-999",
                                      "1e-310",
                                      "2.2250738585072011e-308",
                                      "1e-5000",
                                      "123456789012345678901234567890",
                                      "0.000000000000000000000000000000000001"};
    // Adds the written form of each table value, so that what is written can be read back.
    for (double value : tableOfValues()) texts.push_back(realToChars(value));
    for (const std::string& text : texts) {
        // The expected result is asked of std::from_chars at run time, so the list needs no
        // verdict beside each text.
        const std::optional<double> expected = realFromChars(text);
        const std::optional<double> got = printf_chars::fromChars(text);
        ASSERT_EQ(got.has_value(), expected.has_value()) << '"' << text << '"';
        if (!got) continue;
        // A NaN is unequal even to itself, so it can't go through the comparison below.
        if (std::isnan(*expected)) {
            EXPECT_TRUE(std::isnan(*got)) << '"' << text << '"';
        } else {
            // -0.0 == 0.0 holds, so only the sign bit shows a lost minus in "-0".
            EXPECT_EQ(std::signbit(*got), std::signbit(*expected)) << '"' << text << '"';
            EXPECT_EQ(*got, *expected) << '"' << text << '"';
        }
    }
}

// A program that switched to a locale with a decimal comma still writes and
// reads "0.5". Skipped where the system has no such locale installed.
TEST(PrintfChars, IgnoresTheProgramsLocale) {
    // With a null name setlocale only asks. The text it points to may be overwritten by a later
    // call, hence the copy.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    bool comma = false;
    for (const char* name :
         {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"}) {
        // A name that isn't installed gives null and leaves the locale as it was, so the next
        // spelling can be tried.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            comma = true;
            break;
        }
    }
    // Skipping returns at once; no locale was set by then, so there is none to put back.
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string shortest = printf_chars::shortestChars(0.5);
    const std::string fixedText = printf_chars::fixedChars(12.25, 2);
    const std::optional<double> read = printf_chars::fromChars("0.5");
    // The locale belongs to the whole process. It is put back before the first check, because a
    // failing ASSERT returns early and would leave later tests with a decimal comma.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(shortest, "0.5");
    EXPECT_EQ(fixedText, "12.25");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, 0.5);
}

}  // namespace
}  // namespace vantora::platform
