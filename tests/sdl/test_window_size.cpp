// The window's first size on desktops of several shapes.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/sdl/window_size.hpp"

namespace {

using vantora::platform::firstWindowSize;
using vantora::platform::PixelSize;

struct Desktop {
    const char* name;
    // Empty when the desktop's free area is not known; the expected size is then the same 450 by
    // 800 as for an area of 0 by 0.
    std::optional<PixelSize> usable;
    PixelSize expected;
};

// GoogleTest finds this by argument-dependent lookup, so a failure shows the row's name instead of
// its raw bytes.
void PrintTo(const Desktop& item, std::ostream* out) { *out << item.name; }

class FirstWindowSize : public ::testing::TestWithParam<Desktop> {};

TEST_P(FirstWindowSize, FitsTheDesktopInPortrait) {
    PixelSize size = firstWindowSize(GetParam().usable);
    EXPECT_EQ(size.w, GetParam().expected.w);
    EXPECT_EQ(size.h, GetParam().expected.h);
    // The fallback size is larger than a 0 by 0 area, so the limits are checked only where there
    // is a width to fit.
    if (GetParam().usable && GetParam().usable->w > 0) {
        EXPECT_LE(size.w, GetParam().usable->w);
        EXPECT_LE(size.h, GetParam().usable->h);
    }
}

// Fractions of a pixel are dropped: 1040 * 0.9 = 936 high gives 526.5 wide, expected as 526.
INSTANTIATE_TEST_SUITE_P(Desktops, FirstWindowSize,
                         ::testing::Values(
                             // Nine tenths of the free height, 9 : 16.
                             Desktop{"Landscape", PixelSize{1920, 1040}, {526, 936}},
                             Desktop{"Portrait", PixelSize{1080, 1880}, {951, 1692}},
                             // Too narrow for 9 : 16 at that height: the width is the limit.
                             Desktop{"Narrow", PixelSize{400, 1000}, {400, 711}},
                             Desktop{"Unknown", std::nullopt, {450, 800}},
                             Desktop{"Empty", PixelSize{0, 0}, {450, 800}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
