/*
 * Looks for the start control on each frame; once found, sends it a press and a release, then
 * removes itself.
 */
#include "shell/auto_start.hpp"

namespace vantora {

objAutoStart::objAutoStart(Context& ctx) : AppControl(ctx, "objAutoStart") {}

void objAutoStart::onFrame() {
    platform::Control* start = ctx.rt.first("objStartButton");
    if (!start) return;
    start->onPressed();
    start->onReleasedOver();
    ctx.rt.remove(*this);
}

}  // namespace vantora
