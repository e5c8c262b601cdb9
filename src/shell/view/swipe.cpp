/*
 * Scrolls the current view vertically by drag, fling and wheel. A press records the pointer
 * height, each frame start moves the view by the pointer's change, and the release turns the last
 * change into a fling that friction wears down. Frame and wheel movements both end in one clamp,
 * between 0 and a limit taken from the stopper control, if there is one.
 */
#include "shell/view/swipe.hpp"

#include <algorithm>
#include <cmath>

#include "shell/view/swipe_area.hpp"

namespace vantora {

namespace {
constexpr int kSwipeEndSlot = 0;
}  // namespace

objSwipeController::objSwipeController(Context& ctx) : AppControl(ctx, "objSwipeController") {}

// Before the frame's input, so that a press in this frame already sees
// whether a drag is under way.
void objSwipeController::onStartOfFrame() {
    platform::View& view = ctx.rt.currentView();
    if (pressed) {
        lastY = currentY;
        currentY = ctx.rt.pointerWindowY();
        const double delta = lastY - currentY;
        if (delta != 0) ctx.st.varSwiping = 1;
        // The view moves against the finger: from 500 up to 480 gives 20, and the content follows
        // it.
        view.area.y += delta;
    }
    if (std::fabs(flingSpeed) > kFriction) {
        view.area.y += flingSpeed;
        // The test above leaves more than kFriction here, so the speed can't change sign.
        flingSpeed -= std::copysign(kFriction, flingSpeed);
    } else {
        flingSpeed = 0;
    }
    clampToLimits();
}

std::optional<double> swipeLimit(platform::Runtime& rt) {
    const platform::Control* stopper = rt.first("objSwipeStopper");
    if (!stopper) return std::nullopt;
    // At this top edge the view's bottom lies kRoomBelowStopper below the stopper.
    return stopper->y - rt.currentView().area.h + objSwipeController::kRoomBelowStopper;
}

void objSwipeController::clampToLimits() {
    platform::View& view = ctx.rt.currentView();
    if (view.area.y < 0) view.area.y = 0;
    if (const std::optional<double> limit = swipeLimit(ctx.rt); limit && view.area.y > *limit)
        view.area.y = *limit;
}

void objSwipeController::onScreenPressed() {
    if (pressed) return;
    pressed = true;
    currentY = ctx.rt.pointerWindowY();
    lastY = currentY;
}

// The fling is the last frame's movement only: a finger that stopped before
// it lifted gives none.
void objSwipeController::onScreenReleased() {
    if (!pressed) return;
    pressed = false;
    flingSpeed = std::clamp(lastY - currentY, -kMaxFling, kMaxFling);
    // varSwiping outlasts the release until this countdown ends in onCountdown.
    startCountdown(kSwipeEndSlot, kSwipeTailFrames);
}

void objSwipeController::onScreenWheel(double notches) {
    ctx.rt.currentView().area.y += notches * kUnitsPerNotch;
    flingSpeed = 0;
    clampToLimits();
}

void objSwipeController::onCountdown(int slot) {
    if (slot == kSwipeEndSlot) ctx.st.varSwiping = 0;
}

objSwipeStopper::objSwipeStopper(Context& ctx, double x, double y)
    : AppControl(ctx, "objSwipeStopper") {
    this->x = x;
    this->y = y;
}

void createSwipeScrolling(Context& ctx, double stopperX, double stopperY) {
    ctx.rt.create<objSwipeController>(ctx);
    ctx.rt.create<objSwipeStopper>(ctx, stopperX, stopperY);
    ctx.rt.create<objSwipeArea>(ctx);
}

}  // namespace vantora
