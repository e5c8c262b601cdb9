// A control that shows its picture where it stands, or a labelled stand-in
// while the picture is missing: the buttons, boxes and rows of the screens.
#pragma once

#include <string>

#include "base/context.hpp"

namespace vantora {

class PictureControl : public AppControl {
public:
    PictureControl(Context& ctx, std::string name, std::string pictureName,
                   std::string standInLabel);
    void onDraw(platform::Renderer& renderer) override;

    // Places the control with its top-left corner at (x, y); returns itself.
    PictureControl& at(double left, double top);

private:
    std::string standInLabel_;
};

}  // namespace vantora
