/*
 * Works out one view from the display's size, notes its measures in the app state and hands it to
 * the screens up to a fixed last position, one excepted.
 */
#include "shell/view_scaling.hpp"

#include <cmath>

namespace vantora {

namespace {
// The one screen position that keeps its designed view.
constexpr int kUnscaledPosition = 4;
constexpr int kLastScaledPosition = 18;
}  // namespace

void scrScaleView(Context& ctx) {
    const platform::Size display = ctx.rt.displaySize();
    if (display.w <= 0 || display.h <= 0) return;  // a minimized window has no shape to fit
    AppState& st = ctx.st;
    st.dwidth = display.w;
    st.dheight = display.h;
    st.aratio = st.dwidth / st.dheight;
    // A 1080 × 1920 display gives 720, the full width; 1080 × 2160 gives 640, which cuts 40 units
    // from each side.
    st.vwidth = std::round(st.aratio * 1280);
    st.rwidth = st.vwidth;
    st.rheight = 1280;

    platform::View view;
    view.area = {720.0 / 2 - st.vwidth / 2, 0, st.vwidth, 1280};
    view.port = {0, 0, st.dwidth, st.dheight};
    // With fewer screens registered, the loop stops at the last one there is.
    const int last = std::min(kLastScaledPosition, ctx.rt.screenCount() - 1);
    for (int i = 0; i <= last; ++i)
        if (i != kUnscaledPosition) ctx.rt.view(i) = view;
}

objScaleView::objScaleView(Context& ctx) : AppControl(ctx, "objScaleView") {
    scrScaleView(ctx);
    startCountdown(0, 5);
}

void objScaleView::onCountdown(int) { scrScaleView(ctx); }

}  // namespace vantora
