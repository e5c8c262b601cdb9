/*
 * Draws a text over its optional picture and offers the same text to a screen reader when it holds
 * something to say.
 */
#include "base/text_label.hpp"

#include <algorithm>
#include <cctype>

#include "base/spoken.hpp"
#include "base/text_placement.hpp"

namespace vantora {

TextLabel::TextLabel(Context& ctx, std::string name, std::string text, platform::Font font,
                     double x, double y)
    : AppControl(ctx, std::move(name)), text(std::move(text)), font(font) {
    this->x = x;
    this->y = y;
}

void TextLabel::onDraw(platform::Renderer&) {
    if (!picture.empty()) AppControl::onDraw(ctx.sv.renderer);
    scrDrawOnCenter(ctx, *this, font, text);
}

platform::Access TextLabel::access() const {
    // One letter or digit is enough: "Round 1" is read, ":" is not. The parameter is unsigned char
    // because isalnum is undefined for negative values.
    const bool words =
        std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    if (!spoken || !words) return {};
    return accessOf(platform::Role::Text, spokenText(text));
}

}  // namespace vantora
