// The pictures the build ships beside the binary, checked against the table
// of pictures: every frame's SVG is there under the name the picture loader
// looks for, declares the table's size, uses only what SDL2_image's SVG
// loader (nanosvg) draws, and rasterizes to something visible at the sizes
// the app asks for. A picture that fails here would be missing, misplaced or
// blank on screen, without any error from the app.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "base/pictures.hpp"
#include "platform/sdl/svg_size.hpp"
#include "sdl/sdl_test_support.hpp"

namespace {

using vantora::PictureDef;
namespace fs = std::filesystem;

fs::path pictureDir() { return fs::path(VANTORA_ASSET_DIR) / "pictures"; }

// The names the picture loader understands: "<name>_<n>.svg" is frame n,
// a plain "<name>.svg" is a picture of one frame.
std::string fileName(const PictureDef& def, int frame) {
    std::string name(def.name);
    return def.frames == 1 ? name + ".svg" : name + "_" + std::to_string(frame) + ".svg";
}

struct PictureFrame {
    PictureDef def;
    int frame;
    std::string file() const { return fileName(def, frame); }
};

void PrintTo(const PictureFrame& item, std::ostream* out) { *out << item.file(); }

std::vector<PictureFrame> allFrames() {
    std::vector<PictureFrame> frames;
    for (const PictureDef& def : vantora::kPictures)
        for (int n = 0; n < def.frames; ++n) frames.push_back({def, n});
    return frames;
}

// The pictures of more than one frame, each by its first.
std::vector<PictureFrame> animatedPictures() {
    std::vector<PictureFrame> pictures;
    for (const PictureDef& def : vantora::kPictures)
        if (def.frames > 1) pictures.push_back({def, 0});
    return pictures;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The start tag of the root element, "<svg ... >", or nothing.
std::optional<std::string> rootTag(const std::string& document) {
    static const std::regex tag(R"(<svg[\s>][^>]*>)");
    std::smatch found;
    if (!std::regex_search(document, found, tag)) return std::nullopt;
    return found.str();
}

// An attribute of a start tag; the leading space keeps "stroke-width" from
// passing for "width".
std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
    const std::regex pattern("\\s" + name + R"(\s*=\s*["']([^"']*)["'])");
    std::smatch found;
    if (!std::regex_search(tag, found, pattern)) return std::nullopt;
    return found[1].str();
}

// A plain number as the table writes it: the app treats the size as virtual
// units, so "680px" or "680mm" is not what the table means.
std::string plainNumber(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The same call the app's picture loader makes.
SurfacePtr rasterize(const fs::path& file, int w, int h) {
    SDL_Surface* surface = nullptr;
    if (SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb")) {
        surface = IMG_LoadSizedSVG_RW(source, w, h);
        SDL_RWclose(source);
    }
    return {surface, SDL_FreeSurface};
}

// The pixels as RGBA bytes, whatever format the loader chose.
std::vector<std::uint8_t> rgbaPixels(SDL_Surface* surface) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    const auto* base = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        bytes.insert(bytes.end(), base + y * rgba->pitch, base + y * rgba->pitch + rgba->w * 4);
    return bytes;
}

bool anyPixelShows(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 0) return true;
    return false;
}

class PictureFile : public ::testing::TestWithParam<PictureFrame> {
protected:
    fs::path path() const { return pictureDir() / GetParam().file(); }
    std::string document() const { return vantora::sdltest::readFile(path()); }
};

TEST_P(PictureFile, Exists) { EXPECT_TRUE(fs::is_regular_file(path())) << path(); }

TEST_P(PictureFile, DeclaresTheSizeOfTheTable) {
    const PictureDef& def = GetParam().def;
    std::string text = document();
    auto tag = rootTag(text);
    ASSERT_TRUE(tag.has_value()) << "no <svg> root in " << path();
    EXPECT_EQ(attribute(*tag, "width"), plainNumber(def.w));
    EXPECT_EQ(attribute(*tag, "height"), plainNumber(def.h));
    EXPECT_EQ(attribute(*tag, "viewBox"), "0 0 " + plainNumber(def.w) + " " + plainNumber(def.h));

    // And the size the app itself reads, which places and hit-tests the picture.
    auto size = vantora::platform::svgSize(text);
    ASSERT_TRUE(size.has_value());
    EXPECT_DOUBLE_EQ(size->w, def.w);
    EXPECT_DOUBLE_EQ(size->h, def.h);
}

// nanosvg skips these without a word: words would vanish, masked or clipped
// shapes would show whole, reused shapes not at all.
TEST_P(PictureFile, UsesOnlyWhatTheLoaderDraws) {
    const std::string text = lower(document());
    ASSERT_FALSE(text.empty()) << path();
    for (const char* ignored :
         {"<text", "<tspan", "<use", "<image", "<style", "<filter", "<mask", "<clippath",
          "<pattern", "<symbol", " class=", " filter=", " mask=", " clip-path="}) {
        EXPECT_EQ(text.find(ignored), std::string::npos) << path() << " has " << ignored;
    }
}

TEST_P(PictureFile, LoadsAtItsOwnSize) {
    SurfacePtr surface(IMG_Load(path().string().c_str()), SDL_FreeSurface);
    ASSERT_TRUE(surface) << IMG_GetError();
    EXPECT_EQ(surface->w, std::lround(GetParam().def.w));
    EXPECT_EQ(surface->h, std::lround(GetParam().def.h));
}

// At the view's scale the app asks for exactly the picture's box; the loader
// must fill that box, not a smaller one, and leave something to see in it.
TEST_P(PictureFile, RasterizesVisiblyAtTheScalesOfTheView) {
    const PictureDef& def = GetParam().def;
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        int w = static_cast<int>(std::lround(def.w * scale));
        int h = static_cast<int>(std::lround(def.h * scale));
        SurfacePtr surface = rasterize(path(), w, h);
        ASSERT_TRUE(surface) << IMG_GetError();
        EXPECT_EQ(surface->w, w);
        EXPECT_EQ(surface->h, h);
        EXPECT_TRUE(anyPixelShows(rgbaPixels(surface.get()))) << path() << " is blank";
    }
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureFile, ::testing::ValuesIn(allFrames()),
                         [](const auto& info) {
                             std::string name = info.param.file();
                             return name.substr(0, name.size() - 4);
                         });

// Frames are looks the app switches between (on and off, active and
// inactive, the steps of an animation): two that rasterize the same would
// make a change of state invisible.
class PictureFrames : public ::testing::TestWithParam<PictureFrame> {};

TEST_P(PictureFrames, AllLookDifferent) {
    const PictureDef& def = GetParam().def;
    int w = static_cast<int>(std::lround(def.w));
    int h = static_cast<int>(std::lround(def.h));
    std::vector<std::vector<std::uint8_t>> looks;
    for (int n = 0; n < def.frames; ++n) {
        SurfacePtr surface = rasterize(pictureDir() / fileName(def, n), w, h);
        ASSERT_TRUE(surface) << fileName(def, n) << ": " << IMG_GetError();
        looks.push_back(rgbaPixels(surface.get()));
    }
    for (int a = 0; a < def.frames; ++a)
        for (int b = a + 1; b < def.frames; ++b)
            EXPECT_NE(looks[a], looks[b]) << "frames " << a << " and " << b << " look the same";
}

INSTANTIATE_TEST_SUITE_P(AnimatedPictures, PictureFrames, ::testing::ValuesIn(animatedPictures()),
                         [](const auto& info) { return std::string(info.param.def.name); });

// The app's confirmation boxes stand over the lists and the timer: nothing
// under them may show through. Every pixel but the rounded corners' is opaque.
class ConfirmationBox : public ::testing::TestWithParam<const char*> {};

TEST_P(ConfirmationBox, IsOpaque) {
    const PictureDef* def = vantora::findPicture(GetParam());
    ASSERT_NE(def, nullptr);
    const int w = static_cast<int>(std::lround(def->w));
    const int h = static_cast<int>(std::lround(def->h));
    SurfacePtr surface = rasterize(pictureDir() / fileName(*def, 0), w, h);
    ASSERT_TRUE(surface) << IMG_GetError();
    const std::vector<std::uint8_t> rgba = rgbaPixels(surface.get());
    ASSERT_EQ(rgba.size(), static_cast<std::size_t>(w) * h * 4);
    constexpr int kCorner = 24;  // the rounding of the box's corners
    int seeThrough = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool corner =
                (x < kCorner || x >= w - kCorner) && (y < kCorner || y >= h - kCorner);
            if (!corner && rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] != 255) ++seeThrough;
        }
    EXPECT_EQ(seeThrough, 0);
}

INSTANTIATE_TEST_SUITE_P(Boxes, ConfirmationBox,
                         ::testing::Values("sprResetConfirmationBox", "sprResetStatsBox"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
