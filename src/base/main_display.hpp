// The displays of the main screen (a picture with a text centred on it) and
// the texts they show, which the editing screens show the same way.
#pragma once

#include <string>

#include "base/context.hpp"

namespace vantora {

// A display of the main screen: its picture, then its text centred on it.
class MainDisplay : public AppControl {
public:
    // `label` leads its words for a screen reader ("Round time 02:59").
    MainDisplay(Context& ctx, std::string name, std::string picture, platform::Font font,
                std::string label = {});
    void onDraw(platform::Renderer& renderer) override;
    platform::Access access() const override;

protected:
    virtual std::string text() const = 0;
    virtual int look() const { return 0; }
    // Drawn over the picture, under the text.
    virtual void drawOverPicture(platform::Renderer& /*renderer*/) {}
    platform::Font font_;
    std::string label_;
};

// "Round 2 of 3": both numbers whole, without leading zeros.
std::string roundNumberText(const AppState& st);
// A count shown whole ("3"), and the intensity with one decimal ("1.0").
std::string wholeNumberText(double value);
std::string intensityText(double intensity);

}  // namespace vantora
