/*
 * Leaves the drawing to drawPictureOrStandIn, handing it the label that is kept for a missing
 * picture.
 */
#include "base/picture_control.hpp"

#include "base/stand_in.hpp"

namespace vantora {

PictureControl::PictureControl(Context& ctx, std::string name, std::string pictureName,
                               std::string standInLabel)
    : AppControl(ctx, std::move(name)), standInLabel_(std::move(standInLabel)) {
    picture = std::move(pictureName);
}

void PictureControl::onDraw(platform::Renderer&) {
    drawPictureOrStandIn(ctx, *this, standInLabel_);
}

// Returning the control lets a caller chain this onto its creation; layer and frame stay
// untouched.
PictureControl& PictureControl::at(double left, double top) {
    x = left;
    y = top;
    return *this;
}

}  // namespace vantora
