#include "base/text_placement.hpp"

#include <algorithm>

#include "base/pictures.hpp"

namespace vantora {

namespace {

using platform::Rect;
using platform::Size;

// After the first shrink, which is exact for a font that scales evenly, each
// further try takes at least this much off: a font drawn in whole pixels can
// stay as wide for a small change of scale.
constexpr double kLeastShrink = 0.97;
constexpr int kFitTries = 8;
// A length this little over its room (rounding in the measure) still fits.
constexpr double kFitTolerance = 1e-9;

// The room a text has in a control: its box less the margins its picture
// keeps free (a rounded edge, a chevron).
Rect usableBox(const platform::Control& control, const Rect& box) {
    const PictureDef* def = findPicture(control.picture);
    if (def == nullptr) return box;
    return {box.x + def->textLeft, box.y, std::max(0.0, box.w - def->textLeft - def->textRight),
            box.h};
}

double shrinkToFit(double room, double length) {
    return length > room * (1 + kFitTolerance) ? room / length : 1;
}

Size measured(platform::Renderer& renderer, platform::Font font, double scale,
              std::string_view text) {
    return scale == 1 ? renderer.measureText(font, text)
                      : renderer.measureScaledText(font, scale, text);
}

struct FittedText {
    double scale = 1;
    Size size;
};

// A text as it is drawn: at `largest` times its font's size, or smaller
// where that would overflow `room`. A room of no size (a control without a
// picture) takes any text as it is.
FittedText fitText(platform::Renderer& renderer, platform::Font font, std::string_view text,
                   Size room, double largest = 1) {
    FittedText fitted{largest, measured(renderer, font, largest, text)};
    if (room.w <= 0 || room.h <= 0) return fitted;
    for (int tries = 0; tries < kFitTries; ++tries) {
        const double shrink =
            std::min(shrinkToFit(room.w, fitted.size.w), shrinkToFit(room.h, fitted.size.h));
        if (shrink >= 1) break;
        fitted.scale *= tries == 0 ? shrink : std::min(shrink, kLeastShrink);
        fitted.size = measured(renderer, font, fitted.scale, text);
    }
    return fitted;
}

void drawFitted(platform::Renderer& renderer, platform::Font font, std::string_view text,
                const FittedText& fitted, double x, double y) {
    if (fitted.scale == 1)
        renderer.drawText(font, text, x, y);
    else
        renderer.drawScaledText(font, fitted.scale, text, x, y);
}

}  // namespace

void scrDrawOnCenter(Context& ctx, const platform::Control& control, platform::Font font,
                     std::string_view text) {
    const Rect box = ctx.rt.bounds(control);
    drawCentredIn(ctx, box, usableBox(control, box), font, text);
}

double fitScale(Context& ctx, platform::Font font, std::string_view text, Size room) {
    return fitText(ctx.sv.renderer, font, text, room).scale;
}

void drawCentredIn(Context& ctx, const Rect& box, const Rect& room, platform::Font font,
                   std::string_view text, double largestScale) {
    auto& renderer = ctx.sv.renderer;
    const FittedText fitted = fitText(renderer, font, text, {room.w, room.h}, largestScale);
    double x = box.x + (box.w - fitted.size.w) / 2;
    // Centred in the whole box, unless that runs into a margin.
    if (room.w > 0) x = std::max(room.x, std::min(x, room.x + room.w - fitted.size.w));
    drawFitted(renderer, font, text, fitted, x, box.y + (box.h - fitted.size.h) / 2);
}

void scrDrawLeftJustified(Context& ctx, const platform::Control& control, platform::Font font,
                          std::string_view text) {
    auto& renderer = ctx.sv.renderer;
    const Rect box = ctx.rt.bounds(control);
    const Rect room = usableBox(control, box);
    const double x = std::max(box.x + box.w * 0.05, room.x);
    const FittedText fitted = fitText(renderer, font, text, {room.x + room.w - x, room.h});
    drawFitted(renderer, font, text, fitted, x, box.y + (box.h - fitted.size.h) / 2);
}

}  // namespace vantora
