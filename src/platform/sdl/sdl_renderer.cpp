/*
 * Draws the app's frames in virtual units onto SDL's output pixels. The current view maps an area
 * of virtual units onto a port of pixels; positions go through that mapping, and measured sizes
 * are divided back by the same scales. A frame runs from beginFrame() through the draw calls to
 * endFrame(), which lets the overlay draw last and then presents. While the renderer is not
 * visible the draw calls return early, but measuring still works. Text and pictures are handed to
 * caches that work in pixels.
 */
#include "platform/sdl/sdl_renderer.hpp"

#include <cmath>

#include "platform/sdl/dialog_overlay.hpp"
#include "platform/sdl/whole_pixels.hpp"

namespace vantora::platform {
namespace {

constexpr SDL_Color kBackground{18, 18, 22, 255};

int rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const AssetPaths& assets, Log& log)
    : renderer_(renderer),
      fonts_(assets.fonts, log),
      texts_(renderer, fonts_),
      pictures_(renderer, assets.pictures, log) {
    // SDL's default for filled and outlined rectangles ignores alpha; blending makes the color's
    // alpha count.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    refreshOutputSize();
}

void SdlRenderer::refreshOutputSize() {
    int w = 0, h = 0;
    // On failure the last known size is kept.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) outputSize_ = {double(w), double(h)};
}

double SdlRenderer::scaleXOf(const View& view) {
    // An empty area falls back to a scale of 1, which avoids dividing by zero here and, for the
    // height, below.
    return view.area.w > 0 ? view.port.w / view.area.w : 1.0;
}

double SdlRenderer::scaleYOf(const View& view) {
    return view.area.h > 0 ? view.port.h / view.area.h : 1.0;
}

// With port.x 100, area.x 10 and a scale of 2, x = 60 lands on 100 + (60 - 10) * 2 = 200.
double SdlRenderer::pixelX(double x) const { return view_.port.x + (x - view_.area.x) * scaleX(); }
double SdlRenderer::pixelY(double y) const { return view_.port.y + (y - view_.area.y) * scaleY(); }

SDL_FRect SdlRenderer::pixelRect(const Rect& rect) const {
    // Both corners are mapped and the size is their difference, so rectangles that share an edge
    // in virtual units share it in pixels.
    double x0 = pixelX(rect.x), y0 = pixelY(rect.y);
    double x1 = pixelX(rect.x + rect.w), y1 = pixelY(rect.y + rect.h);
    return {float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
}

int SdlRenderer::wrapPixels(double wrapWidth) const {
    // Zero stands for no wrapping, so a width of 0 or less is passed on as 0 and not rounded to a
    // pixel count.
    return wrapWidth > 0 ? wholePixels(wrapWidth, scaleX()) : 0;
}

// Gives the view ahead of beginFrame(), so that text can be measured at the right scale before
// drawing starts.
void SdlRenderer::setView(const View& view) {
    view_ = view;
    texts_.nextFrame();
    viewSaid_ = true;
}

void SdlRenderer::beginFrame(const View& view) {
    view_ = view;
    // setView() has already advanced the text cache for this frame; doing it again would count one
    // frame as two. The flag is reset so that the next frame decides afresh.
    if (!viewSaid_) texts_.nextFrame();
    viewSaid_ = false;
    texts_.frameDrawn();
    // The view and the text cache are updated even when nothing is visible, because measuring
    // depends on both.
    if (!visible_) return;
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::drawPicture(std::string_view picture, int frame, double x, double y) {
    if (!visible_) return;
    pictures_.draw(picture, frame, pixelX(x), pixelY(y), scaleX(), scaleY());
}

void SdlRenderer::drawAt(Font font, int pixelSize, std::string_view text, double x, double y,
                         int wrapPixels) {
    if (!visible_) return;
    texts_.draw(font, text, pixelSize, wrapPixels, rounded(pixelX(x)), rounded(pixelY(y)));
}

Size SdlRenderer::measureAt(Font font, int pixelSize, std::string_view text, int wrapPixels) {
    const SdlTextCache::Block& block = texts_.layout(font, text, pixelSize, wrapPixels);
    // Laid out in pixels and converted back, so the result matches what drawAt() puts on screen.
    // Three lines with a skip of 20 pixels at a vertical scale of 2 are 30 units high.
    return {block.width / scaleX(),
            static_cast<double>(block.lines.size()) * block.lineSkip / scaleY()};
}

void SdlRenderer::drawText(Font font, std::string_view text, double x, double y, double wrapWidth) {
    // The font size follows the vertical scale and the wrap width the horizontal one;
    // measureText() must use the same pair, or measured and drawn text would break lines
    // differently.
    drawAt(font, SdlFonts::pixelSize(font, scaleY()), text, x, y, wrapPixels(wrapWidth));
}

Size SdlRenderer::measureText(Font font, std::string_view text, double wrapWidth) {
    return measureAt(font, SdlFonts::pixelSize(font, scaleY()), text, wrapPixels(wrapWidth));
}

// A scaled text is rasterized at its own pixel size, never stretched.
void SdlRenderer::drawScaledText(Font font, double scale, std::string_view text, double x,
                                 double y) {
    drawAt(font, SdlFonts::pixelSize(font, scaleY(), scale), text, x, y, 0);
}

Size SdlRenderer::measureScaledText(Font font, double scale, std::string_view text) {
    return measureAt(font, SdlFonts::pixelSize(font, scaleY(), scale), text, 0);
}

double SdlRenderer::lineHeight(Font font) {
    // An empty text is laid out only to learn the font's line skip at this size.
    return texts_.layout(font, "", SdlFonts::pixelSize(font, scaleY()), 0).lineSkip / scaleY();
}

void SdlRenderer::fillRect(const Rect& rect, Color color) {
    if (!visible_) return;
    SDL_FRect target = pixelRect(rect);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &target);
}

void SdlRenderer::outlineRect(const Rect& rect, Color color) {
    if (!visible_) return;
    SDL_FRect target = pixelRect(rect);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderDrawRectF(renderer_, &target);
}

Size SdlRenderer::pictureSize(std::string_view picture) { return pictures_.size(picture); }

bool SdlRenderer::prepareNextPicture(const View& view) {
    // Takes its scale from the view passed in, not the current one, so pictures can be prepared
    // for a view that is not yet drawn.
    return pictures_.rasterizeNext(scaleXOf(view), scaleYOf(view));
}

bool SdlRenderer::picturesReady(const View& view) {
    return pictures_.ready(scaleXOf(view), scaleYOf(view));
}

void SdlRenderer::endFrame() {
    // Drawn before the present, so it lies over the app's frame. It is called even when not
    // visible, whereas presents_ counts only frames that were presented.
    if (overlay_ != nullptr) overlay_->draw(view_);
    if (!visible_) return;
    SDL_RenderPresent(renderer_);
    ++presents_;
}

}  // namespace vantora::platform
