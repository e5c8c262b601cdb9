// A control that only draws a text, centred on itself: the labels and titles
// of every screen. Without a picture it centres the text on its position.
#pragma once

#include <string>

#include "base/context.hpp"

namespace vantora {

class TextLabel : public AppControl {
public:
    TextLabel(Context& ctx, std::string name, std::string text, platform::Font font, double x,
              double y);
    void onDraw(platform::Renderer& renderer) override;
    // Words read to a screen reader; none for a label whose control says
    // them in its own name, or that is only punctuation (a colon).
    platform::Access access() const override;

    std::string text;
    platform::Font font;
    bool spoken = true;
};

}  // namespace vantora
