/*
 * Shows a fixed text as wrapped lines: onDraw breaks it on the first frame and then redraws the
 * stored lines, while access passes on the unwrapped text. The same font measures and draws, so
 * the lines keep to the width they were broken for.
 */
#include "shell/help_page.hpp"

#include "base/spoken.hpp"
#include "engine/text_layout.hpp"

namespace vantora {

namespace {
constexpr platform::Font kFont = platform::Font::Small;
}  // namespace

HelpPage::HelpPage(Context& ctx, std::string name, std::string_view text)
    : AppControl(ctx, std::move(name)), text_(text) {}

std::vector<std::string> HelpPage::layout(platform::Renderer& renderer, std::string_view text) {
    return platform::layoutLines(text, kWrapWidth, [&renderer](std::string_view line) {
        return renderer.measureText(kFont, line).w;
    });
}

platform::Access HelpPage::access() const {
    return accessOf(platform::Role::Text, spokenLines(text_));
}

void HelpPage::onDraw(platform::Renderer& renderer) {
    const double lineHeight = renderer.lineHeight(kFont);
    if (lines_.empty() || lineHeight != laidOutFor_) {
        lines_ = layout(renderer, text_);
        laidOutFor_ = lineHeight;
    }
    double y = kTop;
    for (const std::string& line : lines_) {
        // An empty line draws nothing but still moves y on by 45, which keeps the gap between
        // paragraphs.
        if (!line.empty()) renderer.drawText(kFont, line, kLeft, y);
        y += kLineSpacing;
    }
}

}  // namespace vantora
