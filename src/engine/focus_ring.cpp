/*
 * Draws the ring as two nested frames of four filled bars, a wide one in the edge colour and a
 * narrower one over its middle.
 */
#include "engine/focus_ring.hpp"

namespace vantora::platform {

namespace {

Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// A frame `width` thick just inside `outer`.
void frame(Renderer& renderer, const Rect& outer, double width, Color color) {
    const Rect& o = outer;
    renderer.fillRect({o.x, o.y, o.w, width}, color);
    renderer.fillRect({o.x, o.y + o.h - width, o.w, width}, color);
    // The side bars leave out the corners, so no spot of one frame is filled twice.
    renderer.fillRect({o.x, o.y + width, width, o.h - 2 * width}, color);
    renderer.fillRect({o.x + o.w - width, o.y + width, width, o.h - 2 * width}, color);
}

}  // namespace

void drawFocusRing(Renderer& renderer, const Rect& around) {
    // 2 + 2 * 2 + 6 = 12 units out. The edge frame covers 12 to 2 from the control, the band 10 to
    // 4.
    const double reach = kFocusRingGap + 2 * kFocusRingEdge + kFocusRingWidth;
    frame(renderer, grown(around, reach), reach - kFocusRingGap, kFocusRingEdgeColor);
    frame(renderer, grown(around, reach - kFocusRingEdge), kFocusRingWidth, kFocusRingColor);
}

}  // namespace vantora::platform
