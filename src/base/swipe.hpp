// Swipe scrolling for screens taller than the display: the view's top edge
// follows the finger (one virtual unit per display pixel) and flings on with
// friction after the finger lifts, between the top and a swipe stopper. The
// mouse's wheel scrolls it too, 120 units a notch (about a tenth of the
// screen's height, as far as a browser scrolls a page), a trackpad's
// fractions of a notch as far as they go.
#pragma once

#include <optional>

#include "base/context.hpp"

namespace vantora {

class objSwipeController : public AppControl {
public:
    explicit objSwipeController(Context& ctx);
    void onStartOfFrame() override;
    void onScreenPressed() override;
    void onScreenReleased() override;
    // Rolled toward the user, the content goes up, as under a finger
    // moving up; a fling under way stops.
    void onScreenWheel(double notches) override;
    void onCountdown(int slot) override;
    // The keys the focus leaves alone scroll: Up and Down by a row, Page Up
    // and Page Down by most of the view, Home and End to the ends.
    void onKey(platform::Key key, bool down) override;
    // A control of the list that has just taken the keyboard's focus is
    // brought into view, clear of the menu bar and the back button.
    void onEndOfFrame() override;

    static constexpr double kFriction = 10;
    static constexpr double kMaxFling = 50;
    static constexpr int kSwipeTailFrames = 5;
    static constexpr double kRoomBelowStopper = 100;
    static constexpr double kUnitsPerNotch = 120;
    static constexpr double kKeyStep = 80;       // a row of the editor
    static constexpr double kPageOfView = 0.75;  // of the view's height
    static constexpr double kFocusMargin = 20;

    bool pressed = false;
    double lastY = 0;     // pointer y in window pixels, the previous frame
    double currentY = 0;  // and this frame
    double flingSpeed = 0;

private:
    void clampToLimits();
    void bringIntoView(const platform::Control& control);
    double visibleBottom() const;
    const platform::Control* followed_ = nullptr;
};

// Marks where a scrolling screen's content ends; only its y is used.
class objSwipeStopper : public AppControl {
public:
    objSwipeStopper(Context& ctx, double x, double y);
};

// The highest the view's top edge may go: the view's bottom edge then lies
// 100 units below the swipe stopper. None on a screen without a stopper.
std::optional<double> swipeLimit(platform::Runtime& rt);

// The controller, the stopper at (x, y) and the track (objSwipeArea).
void createSwipeScrolling(Context& ctx, double stopperX, double stopperY);

}  // namespace vantora
