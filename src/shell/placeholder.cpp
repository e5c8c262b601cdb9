/*
 * Gives a screen a medium-font title at x 360, y 200 and an objScaleView, nothing else.
 */
#include "shell/placeholder.hpp"

#include "core/text_label.hpp"
#include "shell/view_scaling.hpp"

namespace vantora {

void createPlaceholder(Context& ctx, const std::string& title) {
    ctx.rt.create<TextLabel>(ctx, "objScreenTitle", title, platform::Font::Medium, 360, 200);
    ctx.rt.create<objScaleView>(ctx);
}

}  // namespace vantora
