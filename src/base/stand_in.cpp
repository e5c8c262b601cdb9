/*
 * Draws a control's picture, or an outline with a label where the renderer reports no width for
 * that picture.
 */
#include "base/stand_in.hpp"

#include "base/text_placement.hpp"

namespace vantora {

void drawPictureOrStandIn(Context& ctx, const platform::Control& control, std::string_view label) {
    auto& renderer = ctx.sv.renderer;
    if (renderer.pictureSize(control.picture).w > 0) {
        renderer.drawPicture(control.picture, control.frame, control.x, control.y);
        return;
    }
    const platform::Rect box = ctx.rt.bounds(control);
    // The first look gets a lighter outline than the others, so a change of look shows without a
    // picture.
    const std::uint8_t shade = control.frame == 0 ? 220 : 110;
    renderer.outlineRect(box, {shade, shade, shade, 255});
    scrDrawOnCenter(ctx, control, platform::Font::Medium, label);
}

}  // namespace vantora
