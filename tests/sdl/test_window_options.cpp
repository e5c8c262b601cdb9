// How the window opens: the size asked for on the command line (WIDTHxHEIGHT,
// read strictly), fullscreen when asked, and a renderer that never waits for
// the display's refresh, so a hidden or covered window cannot stall frames.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>

#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/window_size.hpp"
#include "sdl/sdl_test_support.hpp"

namespace {

namespace platform = vantora::platform;
namespace sdltest = vantora::sdltest;
using platform::PixelSize;

struct SizeText {
    const char* name;
    const char* text;
    std::optional<PixelSize> expected;
};

void PrintTo(const SizeText& item, std::ostream* out) { *out << item.name; }

class ParseWindowSize : public ::testing::TestWithParam<SizeText> {};

TEST_P(ParseWindowSize, ReadsTwoSidesInRangeAndNothingElse) {
    std::optional<PixelSize> got = platform::parseWindowSize(GetParam().text);
    ASSERT_EQ(got.has_value(), GetParam().expected.has_value());
    if (!got) return;
    EXPECT_EQ(got->w, GetParam().expected->w);
    EXPECT_EQ(got->h, GetParam().expected->h);
}

// The command line's own table (test_app_binary.cpp) has the malformed ones;
// these are the values read and the edges of the range.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseWindowSize,
    ::testing::Values(SizeText{"Portrait", "540x960", PixelSize{540, 960}},
                      SizeText{"Landscape", "1920x1080", PixelSize{1920, 1080}},
                      SizeText{"Smallest", "100x100", PixelSize{100, 100}},
                      SizeText{"Largest", "16384x16384", PixelSize{16384, 16384}},
                      SizeText{"LeadingZeros", "0540x0960", PixelSize{540, 960}},
                      SizeText{"JustTooSmall", "99x100", std::nullopt},
                      SizeText{"JustTooLarge", "100x16385", std::nullopt},
                      SizeText{"Overflowing", "100x2147483748", std::nullopt},
                      SizeText{"Empty", "", std::nullopt}, SizeText{"OnlyX", "x", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class OpenWindow : public ::testing::Test {
protected:
    std::unique_ptr<platform::SdlVideo> open(const platform::WindowOptions& options) {
        sdltest::useDummyDrivers();
        auto video = platform::SdlVideo::open(options, log_);
        EXPECT_NE(video, nullptr) << logged_.str();
        return video;
    }

    std::ostringstream logged_;
    platform::Log log_{logged_};
};

TEST_F(OpenWindow, AtTheSizeAskedFor) {
    auto video = open({PixelSize{540, 960}, false});
    ASSERT_NE(video, nullptr);
    int w = 0, h = 0;
    SDL_GetWindowSize(video->window(), &w, &h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_FALSE(video->fullscreen());
}

TEST_F(OpenWindow, FillingTheScreenWhenAsked) {
    auto video = open({std::nullopt, true});
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->fullscreen());
    EXPECT_TRUE(video->setFullscreen(false, log_));
    EXPECT_FALSE(video->fullscreen());
}

// SDL's software renderer asks for vsync unless told otherwise, and the
// environment can ask any renderer for it.
TEST_F(OpenWindow, WithARendererThatDoesNotWaitForTheDisplay) {
    setenv("SDL_RENDER_VSYNC", "1", 1);
    auto video = open({});
    unsetenv("SDL_RENDER_VSYNC");
    ASSERT_NE(video, nullptr);
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(video->renderer(), &info), 0) << SDL_GetError();
    EXPECT_EQ(info.flags & SDL_RENDERER_PRESENTVSYNC, 0u) << info.name;
}

}  // namespace
