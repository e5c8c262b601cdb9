/*
 * Turns draw calls in virtual units into whole or fractional canvas pixels and passes them to the
 * browser. beginFrame() stores the view that every later mapping and measurement uses, so it or
 * setView() has to come before them. Text goes through one path for measuring and drawing: use()
 * selects the font, lineWidth() caches widths, and the line layout works on those pixel widths.
 * Hidden frames skip the browser's drawing calls but still measure, and endFrame() puts the dialog
 * overlay on top.
 */
#include "platform/web/web_canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/dialog_overlay.hpp"
#include "engine/text_layout.hpp"
#include "platform/web/web_calls.hpp"
#include "util/log.hpp"

namespace vantora::platform {
namespace {

constexpr Color kBackground{18, 18, 22, 255};
// Widths of this many lines are kept; then the list starts afresh (a clock
// text changes every second).
constexpr std::size_t kWidthsKept = 4096;

double rounded(double value) { return std::round(value); }

// `units` at `scale` pixels per unit, in whole pixels and never less than one.
int wholePixels(double units, double scale) {
    // Rounding alone could give 0: 0.3 units at scale 1 round to 0 pixels and become 1 here.
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

}  // namespace

WebCanvas::WebCanvas(Log& log) : log_(log) { fitToWindow(); }

bool WebCanvas::fitToWindow() {
    int w = 0, h = 0;
    vnt_fit_canvas(&w, &h);
    const Size fitted{double(w), double(h)};
    // Both sides come from whole ints, so comparing the doubles exactly is sound.
    if (fitted.w == size_.w && fitted.h == size_.h) return false;
    size_ = fitted;
    return true;
}

// An empty area falls back to scale 1, which avoids dividing by zero. An area 640 wide on a port
// 1280 wide gives 2; with the port at 50 and the area at 0, x = 100 lands on pixel 250.
double WebCanvas::scaleX() const { return view_.area.w > 0 ? view_.port.w / view_.area.w : 1.0; }
double WebCanvas::scaleY() const { return view_.area.h > 0 ? view_.port.h / view_.area.h : 1.0; }
double WebCanvas::pixelX(double x) const { return view_.port.x + (x - view_.area.x) * scaleX(); }
double WebCanvas::pixelY(double y) const { return view_.port.y + (y - view_.area.y) * scaleY(); }

bool WebCanvas::takeArrivals() {
    const int arrivals = vnt_assets_arrived();
    if (arrivals == arrivals_) return false;
    arrivals_ = arrivals;
    // Zeroed metrics make use() read ascent and descent again, and a current_ of -1 makes it set
    // the font again even at an unchanged size. Picture indices are kept.
    metrics_ = {};
    widths_.clear();
    current_ = -1;
    return true;
}

void WebCanvas::beginFrame(const View& view) {
    // Stored even when nothing is drawn, because measuring depends on it.
    view_ = view;
    if (drawing_) vnt_clear(kBackground.r, kBackground.g, kBackground.b);
}

const WebCanvas::Metrics& WebCanvas::use(Font font, double textScale) {
    const auto index = static_cast<std::size_t>(font);
    const int pixels = wholePixels(fontSizeUnits(font) * textScale, scaleY());
    const int key = static_cast<int>(index) * 100000 + pixels;
    // There is one slot per font, not per size, so the returned reference changes when the same
    // font is next used at another size.
    Metrics& m = metrics_[index];
    if (key != current_) {
        vnt_set_font(font == Font::Large ? 1 : 0, pixels);
        current_ = key;
    }
    // Checked apart from current_: returning to a font at its old size sets it again but keeps its
    // metrics. The font must be set first, since the browser reports on its current one.
    if (m.pixels != pixels) {
        m.pixels = pixels;
        m.ascent = std::ceil(vnt_font_ascent());
        m.lineSkip = std::ceil(vnt_font_ascent() + vnt_font_descent());
    }
    return m;
}

double WebCanvas::lineWidth(Font font, double textScale, std::string_view line) {
    const Metrics& m = use(font, textScale);
    std::string key = std::to_string(static_cast<int>(font) * 100000 + m.pixels);
    // The separator keeps the number and the text apart: without it, 12 pixels with the line "3"
    // and 123 pixels with an empty line would share a key.
    key += '\x1f';
    key += line;
    if (auto found = widths_.find(key); found != widths_.end()) return found->second;
    if (widths_.size() >= kWidthsKept) widths_.clear();
    const double width = line.empty() ? 0 : std::ceil(vnt_text_width(line.data(), line.size()));
    widths_.emplace(std::move(key), width);
    return width;
}

Size WebCanvas::measureText(Font font, std::string_view text, double wrapWidth) {
    return measureAt(font, 1, text, wrapWidth);
}

Size WebCanvas::measureScaledText(Font font, double scale, std::string_view text) {
    return measureAt(font, scale, text, 0);
}

Size WebCanvas::measureAt(Font font, double textScale, std::string_view text, double wrapWidth) {
    // A positive wrap width stays at least one pixel, so a tiny one cannot turn into the 0 that
    // stands for none given.
    const double wrapPixels = wrapWidth > 0 ? wholePixels(wrapWidth, scaleX()) : 0;
    const auto lines = layoutLines(
        text, wrapPixels, [&](std::string_view line) { return lineWidth(font, textScale, line); });
    double widest = 0;
    for (const auto& line : lines) widest = std::max(widest, lineWidth(font, textScale, line));
    // Back to virtual units: 301 pixels at scale 2 are 150.5 units.
    return {widest / scaleX(),
            static_cast<double>(lines.size()) * use(font, textScale).lineSkip / scaleY()};
}

double WebCanvas::lineHeight(Font font) { return use(font).lineSkip / scaleY(); }

void WebCanvas::drawText(Font font, std::string_view text, double x, double y, double wrapWidth) {
    drawAt(font, 1, text, x, y, wrapWidth);
}

void WebCanvas::drawScaledText(Font font, double scale, std::string_view text, double x, double y) {
    drawAt(font, scale, text, x, y, 0);
}

void WebCanvas::drawAt(Font font, double textScale, std::string_view text, double x, double y,
                       double wrapWidth) {
    if (!drawing_) return;
    const double wrapPixels = wrapWidth > 0 ? wholePixels(wrapWidth, scaleX()) : 0;
    const auto lines = layoutLines(
        text, wrapPixels, [&](std::string_view line) { return lineWidth(font, textScale, line); });
    // Taken after the layout, so the browser's current font is the right one for the fills below.
    const Metrics& m = use(font, textScale);
    double top = rounded(pixelY(y));
    const double left = rounded(pixelX(x));
    for (const auto& line : lines) {
        if (!line.empty()) vnt_fill_text(line.data(), line.size(), left, top + m.ascent);
        // Empty lines still take up their height. With top 40, ascent 19 and skip 24, the
        // baselines are 59 and 83.
        top += m.lineSkip;
    }
}

void WebCanvas::fillRect(const Rect& rect, Color c) {
    if (!drawing_) return;
    const double x0 = pixelX(rect.x), y0 = pixelY(rect.y);
    vnt_fill_rect(x0, y0, pixelX(rect.x + rect.w) - x0, pixelY(rect.y + rect.h) - y0, c.r, c.g, c.b,
                  c.a);
}

void WebCanvas::outlineRect(const Rect& rect, Color c) {
    if (!drawing_) return;
    const double x0 = rounded(pixelX(rect.x)), y0 = rounded(pixelY(rect.y));
    // Edges are rounded, not the width: 10.4 to 20.6 becomes 10 to 21, so 11 wide.
    vnt_outline_rect(x0, y0, rounded(pixelX(rect.x + rect.w)) - x0,
                     rounded(pixelY(rect.y + rect.h)) - y0, c.r, c.g, c.b, c.a);
}

int WebCanvas::pictureIndex(std::string_view picture) {
    auto found = pictures_.find(picture);
    if (found == pictures_.end()) {
        const std::string name(picture);
        // A miss is stored as -1 too, so each name is looked up just once.
        found = pictures_.emplace(name, vnt_picture_find(name.c_str())).first;
        if (found->second < 0)
            log_.once(LogLevel::Error, "picture:" + name,
                      "the picture " + name + " was not loaded; it is not drawn");
    }
    return found->second;
}

Size WebCanvas::pictureSize(std::string_view picture) {
    const int index = pictureIndex(picture);
    if (index < 0) return {};
    return {vnt_picture_width(index), vnt_picture_height(index)};
}

void WebCanvas::drawPicture(std::string_view picture, int frame, double x, double y) {
    if (!drawing_) return;
    const int index = pictureIndex(picture);
    if (index < 0) return;
    if (frame < 0 || frame >= vnt_picture_frames(index)) {
        log_.once(LogLevel::Error, "picture-frame:" + std::string(picture),
                  "the picture " + std::string(picture) + " has no frame " + std::to_string(frame));
        return;
    }
    const Size size = pictureSize(picture);
    const double x0 = rounded(pixelX(x)), y0 = rounded(pixelY(y));
    // Rounding both corners lets pictures that share an edge meet without a gap or overlap.
    vnt_draw_picture(index, frame, x0, y0, rounded(pixelX(x + size.w)) - x0,
                     rounded(pixelY(y + size.h)) - y0);
}

void WebCanvas::endFrame() {
    if (drawing_ && overlay_ != nullptr) overlay_->draw(view_);
}

}  // namespace vantora::platform
