// A page of prose, as the help screen and the rate prompt show it: the small
// font, its top left at (30, 200), wrapped to 670 units, lines 45 apart, and
// "#" breaking a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/context.hpp"

namespace vantora {

class HelpPage : public AppControl {
public:
    static constexpr double kLeft = 30;
    static constexpr double kTop = 200;
    static constexpr double kWrapWidth = 670;
    static constexpr double kLineSpacing = 45;

    // `text` must outlive the control (the pages' texts are constants).
    HelpPage(Context& ctx, std::string name, std::string_view text);
    void onDraw(platform::Renderer& renderer) override;
    // The whole text, its "#" line breaks kept.
    platform::Access access() const override;

    // The lines of `text` as `renderer` breaks them.
    static std::vector<std::string> layout(platform::Renderer& renderer, std::string_view text);

private:
    std::string_view text_;
    // Breaking the text measures every word, so it is done once, and again
    // only when the font's size on the display changed.
    std::vector<std::string> lines_;
    double laidOutFor_ = 0;  // the line height the lines were broken with
};

}  // namespace vantora
