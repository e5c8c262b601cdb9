/*
 * Scrolls a screen by moving the runtime's current view on a drag, fling, wheel turn, key or
 * change of focus. A press starts the drag, the start of each frame turns pointer movement into
 * view movement, and the release leaves a fling that friction wears down. Whatever moves the view
 * then calls clampToLimits, whose lower limit comes from the stopper's position.
 */
#include "base/swipe.hpp"

#include <algorithm>
#include <cmath>

#include "base/swipe_area.hpp"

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
        // The view moves against the finger: from 500 up to 480 gives 20, and the content follows
        // the finger upwards.
        const double delta = lastY - currentY;
        if (delta != 0) ctx.st.varSwiping = 1;
        view.area.y += delta;
    }
    // Friction is taken off only while the speed exceeds it, so the speed cannot change sign. If
    // kFriction were 1, a speed of 3.5 would move the view by 3.5, 2.5 and 1.5, then stop.
    if (std::fabs(flingSpeed) > kFriction) {
        view.area.y += flingSpeed;
        flingSpeed -= std::copysign(kFriction, flingSpeed);
    } else {
        flingSpeed = 0;
    }
    clampToLimits();
}

std::optional<double> swipeLimit(platform::Runtime& rt) {
    const platform::Control* stopper = rt.first("objSwipeStopper");
    if (!stopper) return std::nullopt;
    // A stopper at 2000 in a view 1280 high gives 720 plus the room below it.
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
    startCountdown(kSwipeEndSlot, kSwipeTailFrames);
}

void objSwipeController::onScreenWheel(double notches) {
    ctx.rt.currentView().area.y += notches * kUnitsPerNotch;
    // The wheel ends a running fling, which would otherwise carry the view on from the new place.
    flingSpeed = 0;
    clampToLimits();
}

void objSwipeController::onCountdown(int slot) {
    if (slot == kSwipeEndSlot) ctx.st.varSwiping = 0;
}

void objSwipeController::onKey(platform::Key key, bool down) {
    using platform::Key;
    if (!down) return;
    platform::View& view = ctx.rt.currentView();
    const double page = kPageOfView * view.area.h;
    switch (key) {
        case Key::Up: view.area.y -= kKeyStep; break;
        case Key::Down: view.area.y += kKeyStep; break;
        case Key::PageUp: view.area.y -= page; break;
        case Key::PageDown: view.area.y += page; break;
        case Key::Home: view.area.y = 0; break;
        // Without a stopper there is no known end, so the view stays where it is.
        case Key::End: view.area.y = swipeLimit(ctx.rt).value_or(view.area.y); break;
        default: return;
    }
    clampToLimits();
}

// Only the list's own controls (layer 0) move with it: the menu bar, the
// back button and a dialog stand in the view.
void objSwipeController::onEndOfFrame() {
    const platform::Control* focused = ctx.rt.focused();
    // Acts only when the focus changes; otherwise scrolling away from a focused row would be
    // undone each frame.
    if (focused == followed_) return;
    followed_ = focused;
    if (focused != nullptr && focused->layer == 0) bringIntoView(*focused);
}

double objSwipeController::visibleBottom() const {
    const platform::View& view = ctx.rt.currentView();
    return ctx.chrome.topAbove(view.area.y + view.area.h);
}

void objSwipeController::bringIntoView(const platform::Control& control) {
    platform::View& view = ctx.rt.currentView();
    const platform::Rect b = ctx.rt.bounds(control);
    const double top = view.area.y + kFocusMargin;
    // If the margin were 10 and the visible bottom 1400, a row ending at 1630 would move the view
    // down by 240.
    const double bottom = visibleBottom() - kFocusMargin;
    if (b.y < top)
        view.area.y -= top - b.y;
    else if (b.y + b.h > bottom)
        view.area.y += b.y + b.h - bottom;
    clampToLimits();
}

// swipeLimit finds this control by its name, so both spellings must agree; x plays no part in the
// limit.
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
