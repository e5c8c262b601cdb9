// The frequency picker rmNumberPicker: ten number buttons that set the
// frequency of the shout whose row was tapped in the editor, store the
// workout record at once and go back to the editor.
#pragma once

#include "base/picture_control.hpp"

namespace vantora {

class objNumberButton : public PictureControl {
public:
    objNumberButton(Context& ctx, int digit);
    void onPressed() override;
    void onReleasedOver() override;
    // Its digit's key does what a finger does on it.
    void onKey(platform::Key key, bool down) override;
    void onDraw(platform::Renderer& renderer) override;
    platform::Access access() const override;

    int digit;
    bool actsOnRelease;

private:
    void choose();
};

// The name of the shout being set, centred on its position in an outline
// that keeps 0.6 of the name's size on every side of that position.
class objLabelShoutName : public AppControl {
public:
    objLabelShoutName(Context& ctx, double x, double y);
    void onDraw(platform::Renderer& renderer) override;
    platform::Access access() const override;
};

}  // namespace vantora
