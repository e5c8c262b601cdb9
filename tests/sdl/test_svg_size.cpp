// The size an SVG file declares for itself.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/sdl/svg_size.hpp"

namespace {

using vantora::platform::svgSize;

// One case: an SVG text and the size expected from it. The test looks at `w` alone to tell whether
// a size is expected, so `h` is not read when `w` is 0.
struct Document {
    const char* name;
    const char* text;
    double w, h;  // 0 × 0: no size
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `Document`; without it a failure would print the struct's raw bytes.
void PrintTo(const Document& item, std::ostream* out) { *out << item.name; }

class SvgSize : public ::testing::TestWithParam<Document> {};

TEST_P(SvgSize, IsReadFromTheRootElement) {
    auto size = svgSize(GetParam().text);
    if (GetParam().w == 0) {
        EXPECT_FALSE(size.has_value());
        return;
    }
    // Stops the test here on an empty result, since the lines below dereference it.
    ASSERT_TRUE(size.has_value());
    EXPECT_DOUBLE_EQ(size->w, GetParam().w);
    EXPECT_DOUBLE_EQ(size->h, GetParam().h);
}

// Names become test name suffixes, so they must be unique and hold only letters, digits and
// underscores. In "OnlyViewBox" the origin 10, 20 is ignored and the last two numbers give 720 ×
// 1280.
INSTANTIATE_TEST_SUITE_P(
    Documents, SvgSize,
    ::testing::Values(
        Document{"Plain", R"(<svg width="200" height="96">)", 200, 96},
        Document{"Pixels", R"(<svg width="120.5px" height='40px'>)", 120.5, 40},
        Document{"AfterPrologAndComment",
                 "<?xml version=\"1.0\"?>\n<!-- <svgx> -->\n<svg\n  "
                 "xmlns=\"http://www.w3.org/2000/svg\"\n"
                 "  width = \"64\" height=\"32\">",
                 64, 32},
        Document{"StrokeWidthIsNotTheWidth",
                 R"(<svg stroke-width="3" viewBox="0 0 50 70" height="70">)", 50, 70},
        Document{"PercentFallsBackToViewBox",
                 R"(<svg width="100%" height="100%" viewBox="0,0,300,150">)", 300, 150},
        Document{"OnlyViewBox", R"(<svg viewBox="10 20 720 1280">)", 720, 1280},
        Document{"SizeOfAnInnerElementDoesNotCount",
                 R"(<svg viewBox="0 0 10 10"><rect width="99" height="99"/></svg>)", 10, 10},
        Document{"NoSize", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)", 0, 0},
        Document{"NotSvg", R"(<html width="5" height="5">)", 0, 0},
        Document{"Unterminated", R"(<svg width="5" height="5")", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
