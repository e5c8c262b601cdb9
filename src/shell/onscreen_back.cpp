#include "shell/onscreen_back.hpp"

#include "core/base/sounds.hpp"
#include "shell/back_button.hpp"

namespace vantora {

namespace {

// The back key's component, which lives for the whole run.
objBackButtonControl* backKey(Context& ctx) {
    return dynamic_cast<objBackButtonControl*>(ctx.rt.first("objBackButtonControl"));
}

}  // namespace

objBackButton::objBackButton(Context& ctx)
    : PictureControl(ctx, "objBackButton", "sprBackButton", "Back") {
    // Over the content, which a list scrolls beneath it, and the only one a
    // touch on it reaches.
    layer = 11;
    blocksTouchesBelow = true;
    onEndOfFrame();
}

void objBackButton::onPressed() {
    objBackButtonControl* key = backKey(ctx);
    if (key == nullptr || !key->leadsBack()) return;
    playSound(ctx, kClickSound);
    key->onBackKey();
}

void objBackButton::onEndOfFrame() {
    const platform::View& v = ctx.rt.currentView();
    x = v.area.x + kX;
    y = v.area.y + v.area.h - kAboveBottom;
}

void createOnScreenBack(Context& ctx) {
    if (!ctx.sv.device.hasBackGesture()) ctx.rt.create<objBackButton>(ctx);
}

}  // namespace vantora
