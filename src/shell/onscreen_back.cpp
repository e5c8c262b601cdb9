#include "shell/onscreen_back.hpp"

#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "shell/back_button.hpp"

namespace vantora {

objBackButton::objBackButton(Context& ctx)
    : PictureControl(ctx, "objBackButton", "sprBackButton", "Back"),
      place_(ctx.chrome.publishBackButton()) {
    // Over the content, which a list scrolls beneath it, and the only one a
    // touch on it reaches.
    layer = 11;
    blocksTouchesBelow = true;
    onEndOfFrame();
}

void objBackButton::onPressed() {
    objBackButtonControl* key = backKeyControl(ctx);
    if (key == nullptr || !key->leadsBack()) return;
    playSound(ctx, kClickSound);
    key->onBackKey();
}

void objBackButton::onEndOfFrame() {
    const platform::View& v = ctx.rt.currentView();
    x = v.area.x + kX;
    y = v.area.y + v.area.h - kAboveBottom;
    *place_ = ctx.rt.bounds(*this);
}

platform::Access objBackButton::access() const { return accessOf(platform::Role::Button, "Back"); }

void createOnScreenBack(Context& ctx) {
    if (!ctx.sv.device.hasBackGesture()) ctx.rt.create<objBackButton>(ctx);
}

}  // namespace vantora
