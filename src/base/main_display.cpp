/*
 * Draws a display in a fixed order (picture, overlay, centred text) and formats the numbers such
 * displays show. Subclasses supply text(), look() and the overlay; drawing and access() both ask
 * text() anew, so what is spoken follows what is shown.
 */
#include "base/main_display.hpp"

#include "base/spoken.hpp"
#include "base/text_placement.hpp"
#include "util/number_text.hpp"

namespace vantora {

std::string wholeNumberText(double value) { return platform::fixedText(value, 0); }

std::string intensityText(double intensity) { return platform::fixedText(intensity, 1); }

std::string roundNumberText(const AppState& st) {
    return "Round " + wholeNumberText(st.varCurrentRoundNumber) + " of " +
           wholeNumberText(st.varRoundQuantity);
}

MainDisplay::MainDisplay(Context& ctx, std::string name, std::string pictureName,
                         platform::Font font, std::string label)
    : AppControl(ctx, std::move(name)), font_(font), label_(std::move(label)) {
    picture = std::move(pictureName);
}

void MainDisplay::onDraw(platform::Renderer& renderer) {
    // Set before the base draws, so that the picture appears in the look of this same frame.
    frame = look();
    AppControl::onDraw(renderer);
    drawOverPicture(renderer);
    scrDrawOnCenter(ctx, *this, font_, text());
}

platform::Access MainDisplay::access() const {
    return accessOf(platform::Role::Text,
                    label_.empty() ? spokenText(text()) : labelled(label_, text()));
}

}  // namespace vantora
