// The SDL renderer drawn for real (dummy video driver) and read back pixel by
// pixel: text lands inside the box it measures, pictures are rasterized
// where the view puts them, and nothing is rendered twice.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/draw_list.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "sdl/sdl_test_support.hpp"

namespace {

using vantora::platform::Font;
using vantora::platform::Log;
using vantora::platform::Rect;
using vantora::platform::SdlBackend;
using vantora::platform::SdlRenderer;
using vantora::platform::SdlTextCache;
using vantora::platform::Size;
using vantora::platform::View;
namespace sdltest = vantora::sdltest;

// Draws through SdlRenderer, reads the output back into a Frame and compares where the coloured
// pixels lie with where the view should put them. RendererTest makes the backend and a view, and
// its pixelX() and pixelY() turn view units into expected pixels. Tests build a Frame after
// drawing and before endFrame(), then ask boxOf() for the box around the pixels of one colour.
// Other tests read the renderer's counters, which show how often texts and pictures were really
// made. MissingFontTest and PictureTest change the asset folders by overriding assets(), which
// SetUp() calls.
struct Pixel {
    std::uint8_t r, g, b, a;
    bool bright() const { return r > 128 && g > 128 && b > 128; }
};

// Holds the outermost pixels found, both ends included, so a single pixel at x = 5 has x0 = x1 = 5
// and a width of 1. Check empty() before using a size: an empty box gives a large negative width.
struct PixelBox {
    // The start is inside out, low edges huge and high edges -1, so the first pixel found sets all
    // four through min and max.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive
    bool empty() const { return x1 < 0; }
    int w() const { return x1 - x0 + 1; }
    int h() const { return y1 - y0 + 1; }
};

// A copy of the output at one moment, which stays valid whatever is drawn afterwards.
class Frame {
public:
    // Must run before endFrame(): SDL does not promise what the back buffer holds once it has been
    // presented.
    explicit Frame(SdlRenderer& renderer) {
        Size size = renderer.sizePixels();
        w_ = static_cast<int>(size.w);
        h_ = static_cast<int>(size.h);
        pixels_.resize(static_cast<std::size_t>(w_) * h_);
        // The null rectangle means the whole output. The read goes straight into the Pixel
        // structs, so their four bytes must stay in the order r, g, b, a with nothing added; w_ *
        // 4 is the length of a row in bytes.
        SDL_RenderReadPixels(renderer.native(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(),
                             w_ * 4);
    }
    // Rows lie one after another, so in a frame 360 wide (2, 1) is element 362. There is no range
    // check: x and y must be inside the frame.
    Pixel at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * w_ + x]; }

    // The smallest box around the pixels that pass `test`, in rows
    // `fromRow` up to (not including) `toRow`.
    template <class Test>
    PixelBox boxOf(Test test, int fromRow = 0, int toRow = 1 << 30) const {
        PixelBox box;
        // Clamping to the frame lets the default rows 0 and 1 << 30 mean the whole picture without
        // reading past it.
        for (int y = std::max(fromRow, 0); y < std::min(toRow, h_); ++y) {
            for (int x = 0; x < w_; ++x) {
                if (!test(at(x, y))) continue;
                box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x), box.y1 = std::max(box.y1, y);
            }
        }
        return box;
    }

private:
    int w_ = 0, h_ = 0;
    std::vector<Pixel> pixels_;
};

// A view that scrolls and scales, so a mistake in the mapping shows.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // assets() is called from here and not from a constructor, so a derived fixture's override
        // takes effect and can write its files before the backend exists.
        backend_ = sdltest::makeBackend(log_, assets());
        ASSERT_NE(backend_, nullptr) << logged_.str();
        Size output = renderer().sizePixels();
        ASSERT_GT(output.w, 100);
        // The area starts away from zero and has its own size. On an output 360 pixels wide the
        // horizontal scale is 0.5, and x = 300 lands on pixel (300 - 100) * 0.5 = 100.
        view_.area = {100, 200, 720, 1280};
        view_.port = {0, 0, output.w, output.h};
    }
    virtual vantora::platform::AssetPaths assets() { return sdltest::testAssets(); }

    SdlRenderer& renderer() { return backend_->sdlRenderer(); }
    // The expected mapping is worked out here again, apart from the renderer, so that a mistake
    // there cannot hide in the check.
    double pixelX(double x) const { return view_.port.x + (x - view_.area.x) * scaleX(); }
    double pixelY(double y) const { return view_.port.y + (y - view_.area.y) * scaleY(); }
    double scaleX() const { return view_.port.w / view_.area.w; }
    double scaleY() const { return view_.port.h / view_.area.h; }

    std::ostringstream logged_;
    Log log_{logged_};
    std::unique_ptr<SdlBackend> backend_;
    View view_;
};

TEST_F(RendererTest, TextIsDrawnInsideTheBoxItMeasures) {
    const double x = 300, y = 700;
    renderer().beginFrame(view_);
    // Measured after beginFrame() because the text size depends on the view's scale; the result is
    // in view units and goes through pixelX() and pixelY() before it is compared with pixels.
    Size measured = renderer().measureText(Font::Medium, "Hello Boxer");
    renderer().drawText(Font::Medium, "Hello Boxer", x, y);
    Frame frame(renderer());
    renderer().endFrame();

    PixelBox ink = frame.boxOf([](Pixel p) { return p.bright(); });
    ASSERT_FALSE(ink.empty()) << "no text was drawn";
    const double left = pixelX(x), top = pixelY(y);
    const double right = pixelX(x + measured.w), bottom = pixelY(y + measured.h);
    // One pixel of slack on each side covers rounding and the soft edges of the letters.
    EXPECT_GE(ink.x0, left - 1);
    EXPECT_GE(ink.y0, top - 1);
    EXPECT_LE(ink.x1, right + 1);
    EXPECT_LE(ink.y1, bottom + 1);
    // The measure is of this text, not of some other size: the ink fills
    // most of the box's width and a good part of its height.
    EXPECT_GT(ink.w(), 0.8 * (right - left));
    EXPECT_GT(ink.h(), 0.5 * (bottom - top));
}

// A text made smaller to fit a box: its measure shrinks with the scale, and
// its ink, rasterized at the smaller size, stays inside that measure.
TEST_F(RendererTest, AScaledTextIsDrawnSmallerInsideTheBoxItMeasures) {
    const double x = 200, y = 600;
    const char* text = "Boxing - End Round Warning";
    renderer().beginFrame(view_);
    const Size full = renderer().measureText(Font::Small, text);
    const Size half = renderer().measureScaledText(Font::Small, 0.5, text);
    // Half the scale is not exactly half the width, since letters are fitted to pixels anew at
    // each size; 8 percent of the full width is allowed for that.
    EXPECT_NEAR(half.w, full.w / 2, full.w * 0.08);
    EXPECT_LT(half.h, full.h * 0.65);
    // Scale 1 must take the same measure as unscaled text, or a text that needs no shrinking would
    // change its layout.
    EXPECT_DOUBLE_EQ(renderer().measureScaledText(Font::Small, 1, text).w, full.w);
    renderer().drawScaledText(Font::Small, 0.5, text, x, y);
    Frame frame(renderer());
    renderer().endFrame();

    PixelBox ink = frame.boxOf([](Pixel p) { return p.bright(); });
    ASSERT_FALSE(ink.empty()) << "no text was drawn";
    const double left = pixelX(x), right = pixelX(x + half.w);
    EXPECT_GE(ink.x0, left - 1);
    EXPECT_LE(ink.x1, right + 1);
    EXPECT_LE(ink.y1, pixelY(y + half.h) + 1);
    EXPECT_GT(ink.w(), 0.8 * (right - left));
}

TEST_F(RendererTest, TheBackgroundIsClearedToDarkGrey) {
    renderer().beginFrame(view_);
    Frame frame(renderer());
    renderer().endFrame();
    Pixel p = frame.at(3, 3);
    // Compared as ints because a std::uint8_t in a failure message could print as a character.
    EXPECT_EQ((std::vector<int>{p.r, p.g, p.b}), (std::vector<int>{18, 18, 22}));
}

TEST_F(RendererTest, AHashBreaksTheLineAndBothLinesAreDrawn) {
    renderer().beginFrame(view_);
    const double lineHeight = renderer().lineHeight(Font::Small);
    Size one = renderer().measureText(Font::Small, "Movement");
    Size two = renderer().measureText(Font::Small, "Movement#and Punches");
    EXPECT_DOUBLE_EQ(one.h, lineHeight);
    EXPECT_DOUBLE_EQ(two.h, 2 * lineHeight);
    EXPECT_GT(two.w, one.w);  // the wider second line sets the width

    const double x = 150, y = 400;
    renderer().drawText(Font::Small, "Movement#and Punches", x, y);
    Frame frame(renderer());
    renderer().endFrame();
    // The pixel row where the second line begins. boxOf() leaves out its end row, so this row
    // belongs to the second line alone and no pixel counts for both.
    const int split = static_cast<int>(pixelY(y + lineHeight));
    auto bright = [](Pixel p) { return p.bright(); };
    PixelBox first = frame.boxOf(bright, 0, split);
    PixelBox second = frame.boxOf(bright, split);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_GE(first.y0, pixelY(y) - 1);
    EXPECT_LE(second.y1, pixelY(y + two.h) + 1);
    // Both lines start at the same left; "M" and "a" both touch it.
    EXPECT_NEAR(first.x0, pixelX(x), 3);
    EXPECT_NEAR(second.x0, pixelX(x), 3);
}

TEST_F(RendererTest, AWrapWidthBreaksBetweenWordsToFit) {
    renderer().beginFrame(view_);
    Size whole = renderer().measureText(Font::Small, "one two three four");
    // The last argument is the width to wrap at, in view units. At 0.6 of the full width the four
    // words need exactly two lines, and neither may be wider than the limit.
    Size wrapped = renderer().measureText(Font::Small, "one two three four", whole.w * 0.6);
    renderer().endFrame();
    EXPECT_DOUBLE_EQ(wrapped.h, 2 * renderer().lineHeight(Font::Small));
    EXPECT_LE(wrapped.w, whole.w * 0.6);
}

TEST_F(RendererTest, TheSameTextIsRenderedOnceAcrossFrames) {
    for (int frame = 0; frame < 3; ++frame) {
        renderer().beginFrame(view_);
        renderer().drawText(Font::Large, "05:00", 100, 300);
        // Measuring must not cost a rendered text: the count below stays at 1 although this line
        // runs in all three frames.
        renderer().measureText(Font::Small, "measured only");
        renderer().endFrame();
    }
    EXPECT_EQ(renderer().textRenderCount(), 1u);

    renderer().beginFrame(view_);
    renderer().drawText(Font::Large, "04:59", 100, 300);
    renderer().endFrame();
    // Just the new text adds to the count, so a clock that changes once a second costs one
    // rendering a second and not one a frame.
    EXPECT_EQ(renderer().textRenderCount(), 2u);
}

TEST_F(RendererTest, AChangeOfScaleRendersAgainAtTheNewSize) {
    renderer().beginFrame(view_);
    renderer().drawText(Font::Medium, "Rest", 100, 300);
    const double lineBefore = renderer().lineHeight(Font::Medium);
    renderer().endFrame();

    View half = view_;
    // Half the port for the same area halves the scale, so the text kept from the first frame has
    // the wrong pixel size and must be made again.
    half.port.w /= 2;
    half.port.h /= 2;
    renderer().beginFrame(half);
    renderer().drawText(Font::Medium, "Rest", 100, 300);
    const double lineAfter = renderer().lineHeight(Font::Medium);
    renderer().endFrame();

    EXPECT_EQ(renderer().textRenderCount(), 2u);
    // In virtual units a line stays about as high; only its pixels changed.
    EXPECT_NEAR(lineAfter, lineBefore, lineBefore * 0.1);
}

TEST_F(RendererTest, TextsNoLongerDrawnLeaveTheCache) {
    // Each frame draws a text of its own, so the cache holds about as many texts as the frames it
    // keeps an unused one. Without any removal it would hold 600 at the end.
    const int frames = 600;
    for (int frame = 0; frame < frames; ++frame) {
        renderer().beginFrame(view_);
        renderer().drawText(Font::Small, "Time " + std::to_string(frame), 100, 300);
        renderer().endFrame();
    }
    // The extra 120 means that removal need not happen on the exact frame a text expires.
    EXPECT_LT(renderer().cachedTextCount(), SdlTextCache::kUnusedFramesKept + 2 * 60);
}

// The draw list draws only the frames that differ: the cache counts the
// app's frames all the same, so a clock text drawn once and then replaced
// by one that stands (a paused round) is gone a few seconds later.
TEST_F(RendererTest, ATextNoLongerDrawnLeavesTheCacheAlsoWhenFramesAreNotDrawn) {
    vantora::platform::DrawList& frames = backend_->drawList();
    // Long enough for the first text to pass its limit, with 120 frames to spare for the removal
    // itself.
    const int framesRun = SdlTextCache::kUnusedFramesKept + 2 * 60;
    for (int frame = 0; frame < framesRun; ++frame) {
        frames.beginFrame(view_);
        frames.drawText(Font::Large, frame == 0 ? "05:00" : "04:59", 100, 300, 0);
        frames.endFrame();
    }
    // Frame 0 and frame 1 differ from what came before; the rest repeat frame 1 and are not drawn.
    ASSERT_EQ(frames.framesDrawn(), 2u);
    // "05:00" is gone, but "04:59" stays although the renderer drew it just once: it is still on
    // the screen, so it must not count as unused.
    EXPECT_EQ(renderer().cachedTextCount(), 1u);
}

TEST_F(RendererTest, RectanglesAreFilledAndOutlinedWhereTheViewPutsThem) {
    const Rect rect{200, 500, 100, 80};
    renderer().beginFrame(view_);
    renderer().fillRect(rect, {0, 200, 0, 255});
    renderer().outlineRect({400, 500, 100, 80}, {0, 0, 220, 255});
    Frame frame(renderer());
    renderer().endFrame();

    // The background's 18, 18, 22 fails this test, and so does the blue outline, so the box fits
    // the filled rectangle alone.
    PixelBox green = frame.boxOf([](Pixel p) { return p.g > 150 && p.r < 50; });
    ASSERT_FALSE(green.empty());
    EXPECT_NEAR(green.x0, pixelX(rect.x), 1);
    EXPECT_NEAR(green.y0, pixelY(rect.y), 1);
    // Two pixels of slack where the position has one, because both edges may round by a pixel.
    EXPECT_NEAR(green.w(), rect.w * scaleX(), 2);
    EXPECT_NEAR(green.h(), rect.h * scaleY(), 2);

    PixelBox blue = frame.boxOf([](Pixel p) { return p.b > 150 && p.r < 50; });
    ASSERT_FALSE(blue.empty());
    // The middle of the outline's box should show the background, whose blue is 22; a filled
    // rectangle would give 220 and fail.
    Pixel middle = frame.at((blue.x0 + blue.x1) / 2, (blue.y0 + blue.y1) / 2);
    EXPECT_LT(middle.b, 100) << "an outline leaves its inside alone";
}

TEST_F(RendererTest, WhileHiddenNothingIsDrawnButTextIsStillMeasured) {
    renderer().setVisible(false);
    renderer().beginFrame(view_);
    renderer().drawText(Font::Medium, "Hidden", 100, 300);
    Size size = renderer().measureText(Font::Medium, "Hidden");
    renderer().endFrame();
    renderer().setVisible(true);
    // Read after the renderer is visible again, so it also shows that the hidden text was not
    // saved up to be made later.
    EXPECT_EQ(renderer().textRenderCount(), 0u);
    EXPECT_GT(size.w, 0);
}

// A build without its fonts: the text is not drawn, the screen keeps its
// layout, and the missing file is named once.
class MissingFontTest : public RendererTest {
protected:
    vantora::platform::AssetPaths assets() override {
        vantora::platform::AssetPaths assets = sdltest::testAssets();
        // Just the font folder is replaced, so the backend still starts with the other test assets
        // and the fonts are the one thing lacking.
        assets.fonts = "/nonexistent/fonts";
        return assets;
    }
};

TEST_F(MissingFontTest, TextIsNotDrawnAndTheFontIsNamedOnce) {
    // Three frames give the message three chances to appear, which is what the count of one at the
    // end checks.
    for (int frame = 0; frame < 3; ++frame) {
        renderer().beginFrame(view_);
        renderer().drawText(Font::Medium, "Round 1 of 3", 100, 300);
        EXPECT_GT(renderer().measureText(Font::Medium, "Round#1").h, 0);
        if (frame == 0) {
            Frame pixels(renderer());
            EXPECT_TRUE(pixels.boxOf([](Pixel p) { return p.bright(); }).empty());
        }
        renderer().endFrame();
    }
    std::istringstream said(logged_.str());
    int lines = 0;
    for (std::string line; std::getline(said, line);) {
        // Adds 0 or 1 for each log line, so a line that names the file twice still counts as one
        // report.
        lines += line.find("/nonexistent/fonts/DejaVuSans.ttf") != std::string::npos;
    }
    EXPECT_EQ(lines, 1) << logged_.str();
}

// Pictures from a folder the test writes.
class PictureTest : public RendererTest {
protected:
    vantora::platform::AssetPaths assets() override {
        // Runs inside SetUp(), before the backend is made, so the pictures are on disk when the
        // renderer first looks for them.
        std::filesystem::create_directories(folder_.path() / "pictures");
        writeSvg("sprBox.svg", 200, 100, "#ff0000");
        // The number after the underscore is the frame: these two files are frames 0 and 1 of one
        // picture, sprLamp, while sprBox has a single frame and no number.
        writeSvg("sprLamp_0.svg", 60, 60, "#ff0000");
        writeSvg("sprLamp_1.svg", 60, 60, "#00ff00");
        return sdltest::testAssets(folder_.path());
    }
    // The rectangle fills the declared size completely, so the box of coloured pixels in a frame
    // is the drawn picture's own size and place.
    void writeSvg(const std::string& name, int w, int h, const std::string& fill) {
        sdltest::writeFile(folder_.path() / "pictures" / name,
                           "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                           "width=\"" +
                               std::to_string(w) + "\" height=\"" + std::to_string(h) +
                               "\"><rect width=\"" + std::to_string(w) + "\" height=\"" +
                               std::to_string(h) + "\" fill=\"" + fill + "\"/></svg>\n");
    }
    static bool red(Pixel p) { return p.r > 200 && p.g < 60 && p.b < 60; }
    static bool green(Pixel p) { return p.g > 200 && p.r < 60 && p.b < 60; }

    sdltest::TempDir folder_;
};

TEST_F(PictureTest, APictureHasTheSizeItsFileDeclares) {
    Size size = renderer().pictureSize("sprBox");
    EXPECT_DOUBLE_EQ(size.w, 200);
    EXPECT_DOUBLE_EQ(size.h, 100);
    // Asked by the name without a frame number, and before any frame has been begun.
    EXPECT_DOUBLE_EQ(renderer().pictureSize("sprLamp").w, 60);
}

TEST_F(PictureTest, APictureIsRasterizedAtItsPlaceAndScaleOnce) {
    for (int frame = 0; frame < 2; ++frame) {
        renderer().beginFrame(view_);
        renderer().drawPicture("sprBox", 0, 300, 600);
        // Checked in the second frame, when the picture comes from the kept raster, so a wrong
        // place on reuse would show as well.
        if (frame == 1) {
            Frame pixels(renderer());
            PixelBox box = pixels.boxOf(red);
            ASSERT_FALSE(box.empty());
            EXPECT_NEAR(box.x0, pixelX(300), 1);
            EXPECT_NEAR(box.y0, pixelY(600), 1);
            EXPECT_NEAR(box.w(), 200 * scaleX(), 2);
            EXPECT_NEAR(box.h(), 100 * scaleY(), 2);
        }
        renderer().endFrame();
    }
    EXPECT_EQ(renderer().pictureRasterCount(), 1u);
}

TEST_F(PictureTest, PicturesRasterizeAheadOneACallAndAreNotRasterizedAgainWhenDrawn) {
    EXPECT_FALSE(renderer().picturesReady(view_));
    // Each call that makes a picture returns true, so this ends at 3; the limit inside the loop
    // stops a renderer that would never finish.
    int calls = 0;
    while (renderer().prepareNextPicture(view_)) ASSERT_LE(++calls, 3);
    EXPECT_EQ(calls, 3) << "sprBox and the two frames of sprLamp";
    EXPECT_TRUE(renderer().picturesReady(view_));
    EXPECT_EQ(renderer().pictureRasterCount(), 3u);

    renderer().beginFrame(view_);
    renderer().drawPicture("sprBox", 0, 300, 600);
    renderer().drawPicture("sprLamp", 1, 300, 800);
    Frame pixels(renderer());
    renderer().endFrame();
    EXPECT_FALSE(pixels.boxOf(red).empty());
    EXPECT_FALSE(pixels.boxOf(green).empty());
    // Still 3 after drawing: both pictures were taken from those prepared. A higher count would
    // mean that drawing uses another scale than preparing did.
    EXPECT_EQ(renderer().pictureRasterCount(), 3u);

    View wider = view_;
    // Twice the area across the same port halves the horizontal scale, so the rasters made above
    // no longer fit.
    wider.area.w *= 2;
    EXPECT_FALSE(renderer().picturesReady(wider)) << "ready only at the scale they were made for";
}

TEST_F(PictureTest, EachFrameOfAPictureIsItsOwnFile) {
    renderer().beginFrame(view_);
    renderer().drawPicture("sprLamp", 1, 300, 600);
    Frame frame(renderer());
    renderer().endFrame();
    EXPECT_FALSE(frame.boxOf(green).empty());
    // Frame 0 is red and frame 1 is green, so any red here would mean that the wrong file was
    // drawn.
    EXPECT_TRUE(frame.boxOf(red).empty());
}

TEST_F(PictureTest, AnUnknownPictureDrawsNothingAndIsReportedOnce) {
    for (int frame = 0; frame < 3; ++frame) {
        renderer().beginFrame(view_);
        renderer().drawPicture("sprMissing", 0, 300, 600);
        renderer().drawPicture("sprLamp", 7, 300, 600);  // a frame it does not have
        if (frame == 0) {
            Frame pixels(renderer());
            // The background stays below 60 in red and green, so any picture pixel, red or green,
            // would make this box non-empty.
            EXPECT_TRUE(pixels.boxOf([](Pixel p) { return p.r > 60 || p.g > 60; }).empty());
        }
        renderer().endFrame();
    }
    const std::string said = logged_.str();
    auto count = [&](const std::string& word) {
        std::size_t n = 0;
        for (std::size_t at = said.find(word); at != std::string::npos;
             at = said.find(word, at + 1))
            ++n;
        return n;
    };
    // Three frames asked for the missing picture and for the missing frame; each of the two may be
    // reported just once, and one report must not silence the other.
    EXPECT_EQ(count("sprMissing"), 1u) << said;
    EXPECT_EQ(count("no frame 7"), 1u) << said;
    // An unknown picture measures 0 instead of failing, so code that lays out around it gets a
    // number it can work with.
    EXPECT_DOUBLE_EQ(renderer().pictureSize("sprMissing").w, 0);
}

}  // namespace
