/*
 * Keeps a strip at the right edge pinned to the current view and draws a scroll line with a thumb
 * on it. At the end of a frame the control copies the view's top and height into itself; drawing
 * then takes the line's ends from that box and the thumb's place from how far the view's top has
 * come towards swipeLimit.
 */
#include "base/swipe_area.hpp"

#include <algorithm>

#include "base/pictures.hpp"
#include "base/swipe.hpp"

namespace vantora {

namespace {
constexpr const char* kThumbPicture = "sprSwipeThumb";
// Worked out while compiling, so a name missing from the picture table stops the build.
constexpr double kThumbHeight = findPicture(kThumbPicture)->h;
// The track keeps this far from the ends of the visible area.
constexpr double kTrackInset = 24;
constexpr double kLineWidth = 6;
constexpr platform::Color kLineColor{255, 255, 255, 18};
}  // namespace

objSwipeArea::objSwipeArea(Context& ctx) : AppControl(ctx, "objSwipeArea") {
    layer = 5;
    onEndOfFrame();
}

void objSwipeArea::onEndOfFrame() {
    const platform::View& view = ctx.rt.currentView();
    x = kX;
    y = view.area.y;
    sizeOverride = platform::Size{kWidth, view.area.h};
}

objSwipeArea::Track objSwipeArea::track() const {
    const std::optional<platform::Rect> menu = ctx.chrome.menuBar();
    const double bottom = menu ? menu->y : y + ctx.rt.currentView().area.h;
    return {y + kTrackInset, bottom - kTrackInset};
}

std::optional<double> objSwipeArea::thumbY(const Track& track) const {
    const std::optional<double> limit = swipeLimit(ctx.rt);
    // A limit of 0 or less means there is nothing to scroll, and leaving here also keeps the
    // division below from dividing by zero.
    if (!limit || *limit <= 0) return std::nullopt;
    // The view's top can lie outside 0 to the limit, as a fitted view on a narrow display starts
    // above 0; the clamp keeps the thumb on its line. With a limit of 400 and a top of 100, the
    // thumb stands a quarter of the way along its free travel.
    const double along = std::clamp(ctx.rt.currentView().area.y / *limit, 0.0, 1.0);
    return track.top + along * (track.bottom - track.top - kThumbHeight);
}

void objSwipeArea::onDraw(platform::Renderer& renderer) {
    const Track t = track();
    renderer.fillRect({x + (kWidth - kLineWidth) / 2, t.top, kLineWidth, t.bottom - t.top},
                      kLineColor);
    if (const std::optional<double> thumb = thumbY(t))
        renderer.drawPicture(kThumbPicture, 0, x, *thumb);
}

}  // namespace vantora
