/*
 * Looks for the start control each frame until there is one; removing itself after the press keeps
 * it from pressing again.
 */
#include "shell/auto_start.hpp"

#include "workout/start_controls.hpp"

namespace vantora {

objAutoStart::objAutoStart(Context& ctx) : AppControl(ctx, "objAutoStart") {}

void objAutoStart::onFrame() {
    objStartButton* start = startControl(ctx);
    if (!start) return;
    start->onPressed();
    start->onReleasedOver();
    ctx.rt.remove(*this);
}

}  // namespace vantora
