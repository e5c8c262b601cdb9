#include "workout/call_display.hpp"

#include "base/text_placement.hpp"

namespace vantora {

objCallDisplay::objCallDisplay(Context& ctx, double x, double y, double w, double h)
    : AppControl(ctx, "objCallDisplay") {
    this->x = x;
    this->y = y;
    sizeOverride = platform::Size{w, h};
}

std::string_view objCallDisplay::shown() const {
    return ctx.st.varShowCall != 0 ? std::string_view(ctx.st.varShownCall) : std::string_view();
}

// The largest font, made as small as the strip needs: a short call ("One")
// stands as tall as the strip, a long one as wide. The size is found once a
// call (and again when the display changes size), not every frame.
void objCallDisplay::onDraw(platform::Renderer&) {
    const std::string_view name = shown();
    if (name.empty()) return;
    const platform::Rect box = ctx.rt.bounds(*this);
    const platform::Size display{ctx.st.dwidth, ctx.st.dheight};
    if (name != fittedName_ || display.w != fittedFor_.w || display.h != fittedFor_.h) {
        fittedName_ = name;
        fittedFor_ = display;
        fittedScale_ = fitScale(ctx, platform::Font::Large, name, {box.w, box.h});
    }
    drawCentredIn(ctx, box, box, platform::Font::Large, name, fittedScale_);
}

}  // namespace vantora
