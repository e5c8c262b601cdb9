/*
 * Places a text by measuring it and taking the offset from the control's bounds; the two functions
 * share the vertical centring and differ in the left edge.
 */
#include "core/text_placement.hpp"

namespace vantora {

void scrDrawOnCenter(Context& ctx, const platform::Control& control, platform::Font font,
                     std::string_view text) {
    auto& renderer = ctx.sv.renderer;
    const platform::Rect box = ctx.rt.bounds(control);
    const platform::Size size = renderer.measureText(font, text);
    // A text 300 wide in a box 200 wide gives an offset of -50, so it overhangs equally on both
    // sides.
    renderer.drawText(font, text, box.x + (box.w - size.w) / 2, box.y + (box.h - size.h) / 2);
}

void scrDrawLeftJustified(Context& ctx, const platform::Control& control, platform::Font font,
                          std::string_view text) {
    auto& renderer = ctx.sv.renderer;
    const platform::Rect box = ctx.rt.bounds(control);
    const platform::Size size = renderer.measureText(font, text);
    renderer.drawText(font, text, box.x + box.w * 0.05, box.y + (box.h - size.h) / 2);
}

}  // namespace vantora
