#include "editing/number_picker.hpp"

#include <algorithm>
#include <cmath>

#include "core/base/sounds.hpp"
#include "core/base/spoken.hpp"

namespace vantora {

namespace {

// A digit from a hand-edited file may be anything; the wheel shows the
// nearest digit it has.
int wheelIndex(double digit) {
    if (!(digit >= 0)) return 0;
    return static_cast<int>(std::min(9.0, std::floor(digit)));
}

}  // namespace

// Each visit starts from the committed digit: whatever an earlier visit left
// in the working copy is overwritten.
objNumberPickerParent::objNumberPickerParent(Context& ctx, std::string name,
                                             double AppState::*digit,
                                             double AppState::*workingCopy, int highest,
                                             std::string spokenName)
    : AppControl(ctx, std::move(name)),
      workingCopy_(workingCopy),
      highest_(highest),
      spokenName_(std::move(spokenName)) {
    picture = "sprNumberPicker";
    ctx.st.*workingCopy_ = ctx.st.*digit;
    index = wheelIndex(ctx.st.*workingCopy_);
    frame = index;
}

void objNumberPickerParent::onPressed() {
    pressed = true;
    startY = ctx.rt.pointerY();
}

// At most one step a frame: the rest of a long movement is dropped. Every
// step clicks, also at a limit where the digit cannot move.
void objNumberPickerParent::onFrame() {
    if (!pressed) return;
    const double y = ctx.rt.pointerY();
    const double delta = startY - y;
    if (std::fabs(delta) > kStepThreshold) {
        startY = y;
        playSound(ctx, kClickSound);
        index = delta < 0 ? std::max(0, index - 1) : std::min(9, index + 1);
    }
    frame = index;
}

void objNumberPickerParent::commit() {
    pressed = false;
    ctx.st.*workingCopy_ = index;
}

void objNumberPickerParent::onReleasedOver() { commit(); }

// A drag that has left the wheel does not resume when the finger comes back.
void objNumberPickerParent::onLeft() {
    if (pressed) commit();
}

void objNumberPickerParent::onDraw(platform::Renderer& renderer) {
    AppControl::onDraw(renderer);
    if (index > 0) renderer.drawPicture("sprNumberPickerAbove", index - 1, x, y);
    if (index < highest_) renderer.drawPicture("sprNumberPickerBelow", index + 1, x, y);
}

platform::Access objNumberPickerParent::access() const {
    platform::Access a = accessOf(platform::Role::SpinButton, spokenName_);
    a.value = index;
    a.max = highest_;
    a.valueText = std::to_string(index);
    return a;
}

void objNumberPickerParent::onSetValue(double value) {
    playSound(ctx, kClickSound);
    index = std::clamp(wheelIndex(value), 0, highest_);
    frame = index;
    ctx.st.*workingCopy_ = index;
}

void objNumberPickerParent::onEndOfFrame() {
    if (index <= highest_) return;
    index = highest_;
    frame = index;
    ctx.st.*workingCopy_ = index;
}

}  // namespace vantora
