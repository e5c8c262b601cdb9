#include "editing/number_picker.hpp"

#include <algorithm>
#include <cmath>

#include "base/sounds.hpp"
#include "base/spoken.hpp"

namespace vantora {

namespace {

constexpr int kLowestDigit = 0, kHighestDigit = 9;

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
                                             double AppState::*digit, double AppState::*workingCopy,
                                             int highest, std::string spokenName)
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
    tapTurn_ = arrowAt(startY);
    dragStepped_ = false;
}

int objNumberPickerParent::arrowAt(double pointY) const {
    const platform::Rect box = ctx.rt.bounds(*this);
    if (pointY < box.y + kArrowStrip) return -1;
    if (pointY >= box.y + box.h - kArrowStrip) return 1;
    return 0;
}

void objNumberPickerParent::turn(int by) {
    playSound(ctx, kClickSound);
    index = std::clamp(index + by, kLowestDigit, kHighestDigit);
    frame = index;
}

// At most one step a frame: the rest of a long movement is dropped. Every
// step clicks, also at a limit where the digit cannot move. The finger may
// leave the wheel: the drag goes on until it lifts.
void objNumberPickerParent::onFrame() {
    if (!pressed) return;
    const double y = ctx.rt.pointerY();
    const double delta = startY - y;
    if (std::fabs(delta) > kStepThreshold) {
        startY = y;
        dragStepped_ = true;
        turn(delta < 0 ? -1 : 1);
    }
    frame = index;
}

void objNumberPickerParent::commit() {
    pressed = false;
    ctx.st.*workingCopy_ = index;
}

// A tap: the press went down on an arrow and the finger lifts over the wheel
// without having turned it.
void objNumberPickerParent::onReleasedOver() {
    if (pressed && tapTurn_ != 0 && !dragStepped_) turn(tapTurn_);
}

void objNumberPickerParent::onScreenReleased() {
    if (pressed) commit();
}

// Rolled toward the user the wheel brings the digit below, as a finger
// pushing it up does.
bool objNumberPickerParent::onWheel(double notches) {
    if (const int steps = wheel_.take(notches); steps != 0) {
        turn(steps);
        ctx.st.*workingCopy_ = index;
    }
    return true;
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
