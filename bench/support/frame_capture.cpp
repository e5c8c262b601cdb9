/*
 * Replays the backend's draw list into a renderer that draws nothing but notes each picture, text
 * line and rectangle in window pixels, and writes such a list to a text file or reads it back.
 * beginFrame keeps the view that later draw calls are mapped through, so it has to come first.
 * Sizes and measurements are asked of the real SDL renderer, while text is broken into lines here,
 * with fonts opened in the capture's own cache.
 */
#include "support/frame_capture.hpp"

#include <SDL_ttf.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

#include "engine/draw_list.hpp"
#include "engine/text_layout.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_renderer.hpp"

namespace vantora::bench {

namespace {

using platform::Font;

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int rounded(double v) { return static_cast<int>(std::lround(v)); }

// A renderer that only notes what it is asked to draw, mapped through the
// view as the SDL renderer maps it, and lays text out in the same fonts.
class Capture : public platform::Renderer {
public:
    Capture(platform::SdlRenderer& sdl, const std::filesystem::path& assets)
        : sdl_(sdl), assets_(assets) {}
    // The cache owns the fonts that open() made, so a capture has to be gone before SDL_ttf is
    // shut down.
    ~Capture() override {
        for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    }

    void beginFrame(const platform::View& view) override { view_ = view; }
    void drawPicture(std::string_view picture, int frame, double x, double y) override {
        std::filesystem::path dir = assets_ / "pictures";
        std::filesystem::path file =
            dir / (std::string(picture) + "_" + std::to_string(frame) + ".svg");
        // A picture without a file for this frame falls back to its plain name: frame 2 of "bell"
        // looks for bell_2.svg, then takes bell.svg.
        if (!std::filesystem::exists(file)) file = dir / (std::string(picture) + ".svg");
        platform::Size size = sdl_.pictureSize(picture);
        DrawnItem item;
        item.kind = DrawnItem::Kind::Picture;
        item.file = file;
        // At least one pixel each way, because 0 × 0 in an item stands for its own size: a width
        // of 3 at scale 0.1 rounds to 0 and becomes 1.
        item.at = {rounded(px(x)), rounded(py(y)), std::max(1, rounded(size.w * sx())),
                   std::max(1, rounded(size.h * sy()))};
        items.push_back(item);
    }
    void drawText(Font font, std::string_view text, double x, double y, double wrap) override {
        // The font size follows the vertical scale, whereas drawAt scales the wrap width by the
        // horizontal one.
        drawAt(font, platform::SdlFonts::pixelSize(font, sy()), text, x, y, wrap);
    }
    platform::Size measureText(Font font, std::string_view text, double wrap) override {
        return sdl_.measureText(font, text, wrap);
    }
    void drawScaledText(Font font, double scale, std::string_view text, double x,
                        double y) override {
        drawAt(font, platform::SdlFonts::pixelSize(font, sy(), scale), text, x, y, 0);
    }
    platform::Size measureScaledText(Font font, double scale, std::string_view text) override {
        return sdl_.measureScaledText(font, scale, text);
    }
    double lineHeight(Font font) override { return sdl_.lineHeight(font); }
    void fillRect(const platform::Rect& r, platform::Color c) override {
        rect(DrawnItem::Kind::Fill, r, c);
    }
    void outlineRect(const platform::Rect& r, platform::Color c) override {
        rect(DrawnItem::Kind::Outline, r, c);
    }
    platform::Size pictureSize(std::string_view picture) override {
        return sdl_.pictureSize(picture);
    }
    void endFrame() override {}

    // Kept in the order drawn, so a later item lies over an earlier one.
    std::vector<DrawnItem> items;

private:
    double sx() const { return platform::SdlRenderer::scaleXOf(view_); }
    double sy() const { return platform::SdlRenderer::scaleYOf(view_); }
    // With the port at 10, the area starting at 100 and a scale of 2, an x of 150 lands on 10 + 50
    // * 2 = 110.
    double px(double x) const { return view_.port.x + (x - view_.area.x) * sx(); }
    double py(double y) const { return view_.port.y + (y - view_.area.y) * sy(); }

    void drawAt(Font font, int size, std::string_view text, double x, double y, double wrap) {
        const std::filesystem::path file =
            assets_ / "fonts" / (font == Font::Large ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        TTF_Font* ttf = open(file, size);
        // Text whose font cannot be opened is left out of the items.
        if (ttf == nullptr) return;
        // 0 means that no wrap width was given, so a tiny positive width is kept at 1 pixel or
        // more.
        const int wrapPixels = wrap > 0 ? std::max(1, rounded(wrap * sx())) : 0;
        auto lines = platform::layoutLines(text, wrapPixels, [ttf](std::string_view line) {
            int w = 0, h = 0;
            // The view may not end in a null character, which TTF_SizeUTF8 needs, hence the copy.
            TTF_SizeUTF8(ttf, std::string(line).c_str(), &w, &h);
            return static_cast<double>(w);
        });
        int lineY = rounded(py(y));
        for (const std::string& line : lines) {
            if (!line.empty()) {
                DrawnItem item;
                item.kind = DrawnItem::Kind::Text;
                item.file = file;
                item.text = line;
                item.pixelSize = size;
                item.at = {rounded(px(x)), lineY, 0, 0};
                items.push_back(item);
            }
            // An empty line yields no item but still takes its height: "A", "" and "B" from y 100
            // with a skip of 20 put B at 140.
            lineY += TTF_FontLineSkip(ttf);
        }
    }

    void rect(DrawnItem::Kind kind, const platform::Rect& r, platform::Color c) {
        DrawnItem item;
        item.kind = kind;
        const double x0 = px(r.x), y0 = py(r.y);
        // Rectangles keep their fractions of a pixel, unlike pictures and text, which are rounded.
        item.rect = {float(x0), float(y0), float(px(r.x + r.w) - x0), float(py(r.y + r.h) - y0)};
        item.color = {c.r, c.g, c.b, c.a};
        items.push_back(item);
    }
    // One font is kept for each file and size. A failed open is stored as null too, so it is not
    // tried again for the next text.
    TTF_Font* open(const std::filesystem::path& file, int size) {
        auto key = std::make_pair(file.string(), size);
        auto found = fonts_.find(key);
        if (found == fonts_.end())
            found = fonts_.emplace(key, TTF_OpenFont(file.string().c_str(), size)).first;
        return found->second;
    }

    platform::SdlRenderer& sdl_;
    std::filesystem::path assets_;
    platform::View view_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace

std::vector<DrawnItem> captureLastFrame(platform::SdlBackend& backend,
                                        const std::filesystem::path& assets) {
    Capture capture(backend.sdlRenderer(), assets);
    backend.drawList().replayDrawn(capture);
    return capture.items;
}

// kind x y w h  rect.x rect.y rect.w rect.h  r g b a  pixelSize  file TAB text
void writeItems(const std::vector<DrawnItem>& items, const std::filesystem::path& file) {
    std::ofstream out(file);
    for (const DrawnItem& i : items) {
        // Colours are widened to int because a Uint8 would be written as a character. The text
        // goes last, after the tab, since it may hold spaces.
        out << static_cast<int>(i.kind) << ' ' << i.at.x << ' ' << i.at.y << ' ' << i.at.w << ' '
            << i.at.h << ' ' << i.rect.x << ' ' << i.rect.y << ' ' << i.rect.w << ' ' << i.rect.h
            << ' ' << int(i.color.r) << ' ' << int(i.color.g) << ' ' << int(i.color.b) << ' '
            << int(i.color.a) << ' ' << i.pixelSize << ' ' << i.file.string() << '\t' << i.text
            << '\n';
    }
}

// A file that cannot be opened gives an empty list.
std::vector<DrawnItem> readItems(const std::filesystem::path& file) {
    std::vector<DrawnItem> items;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // Cut at the tab so that the text is not taken for the path when an item, such as a
        // rectangle, has no file.
        std::istringstream fields(line.substr(0, line.find('\t')));
        DrawnItem i;
        // Colours are read as ints first: reading "255" straight into a Uint8 would take just the
        // character '2', which is 50.
        int kind = 0, r = 0, g = 0, b = 0, a = 0;
        std::string path;
        fields >> kind >> i.at.x >> i.at.y >> i.at.w >> i.at.h >> i.rect.x >> i.rect.y >>
            i.rect.w >> i.rect.h >> r >> g >> b >> a >> i.pixelSize >> path;
        i.kind = static_cast<DrawnItem::Kind>(kind);
        i.color = {Uint8(r), Uint8(g), Uint8(b), Uint8(a)};
        i.file = path;
        const std::size_t tab = line.find('\t');
        // Everything after the first tab is text, with its spaces and any further tabs.
        if (tab != std::string::npos) i.text = line.substr(tab + 1);
        items.push_back(i);
    }
    return items;
}

}  // namespace vantora::bench
