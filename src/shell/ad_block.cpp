#include "shell/ad_block.hpp"

namespace vantora {

// Ad type 0 at the top left corner; nothing switches it off again.
objAdBlock::objAdBlock(Context& ctx) : AppControl(ctx, "objAdBlock") {
    ctx.sv.device.advertisingOn(0, 0, 0);
}

}  // namespace vantora
