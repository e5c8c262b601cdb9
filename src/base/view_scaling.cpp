#include "base/view_scaling.hpp"

#include <algorithm>
#include <cmath>

#include "platform/virtual_screen.hpp"

namespace vantora {

namespace {
using platform::kVirtualCentreX;
using platform::kVirtualHeight;
using platform::kVirtualWidth;

bool hasShape(platform::Size display) { return display.w > 0 && display.h > 0; }
}  // namespace

platform::View fittedView(platform::Size display) {
    if (!hasShape(display)) return {};
    const double aspect = display.w / display.h;
    platform::View view;
    view.port = {0, 0, display.w, display.h};
    // Exactly 9:16 counts as wide: there the view is the virtual screen.
    if (display.w * kVirtualHeight >= display.h * kVirtualWidth) {
        const double width = std::round(aspect * kVirtualHeight);
        view.area = {kVirtualCentreX - width / 2, 0, width, kVirtualHeight};
    } else {
        const double height = std::round(kVirtualWidth / aspect);
        view.area = {0, -(height - kVirtualHeight) / 2, kVirtualWidth, height};
    }
    return view;
}

void setFittedViews(platform::Runtime& rt, const platform::View& view) {
    for (int i = 0; i < rt.screenCount(); ++i)
        if (rt.fitsDisplay(i)) rt.view(i) = view;
}

void scrScaleView(Context& ctx) {
    const platform::Size display = ctx.rt.displaySize();
    if (!hasShape(display)) return;  // a minimized window has no shape to fit
    const platform::View view = fittedView(display);
    AppState& st = ctx.st;
    st.dwidth = display.w;
    st.dheight = display.h;
    setFittedViews(ctx.rt, view);
}

// A screen scrolled away from where the fit put its top keeps how far it
// scrolled; one still standing there moves with the new fit.
void refitView(Context& ctx) {
    const double fittedTop = fittedView({ctx.st.dwidth, ctx.st.dheight}).area.y;
    const double top = ctx.rt.currentView().area.y;
    scrScaleView(ctx);
    if (top != fittedTop) ctx.rt.currentView().area.y = top;
}

objScaleView::objScaleView(Context& ctx) : AppControl(ctx, "objScaleView") {
    scrScaleView(ctx);
    startCountdown(0, 5);
}

void objScaleView::onCountdown(int) { scrScaleView(ctx); }

}  // namespace vantora
