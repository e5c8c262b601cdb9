// Fitting the 720 × 1280 virtual screen to the display. On a display of 9:16
// or wider the whole height fills the display and the width is centred,
// widened evenly. On a narrower one (a phone of today, 9:19.5 or 9:20) the
// whole width fills the display and the spare height is shown as even
// margins above and below: no control is ever cut off.
#pragma once

#include "base/context.hpp"

namespace vantora {

// The view that fits the virtual screen to a display of this size, filling
// all of it; the designed view for a display with no shape.
platform::View fittedView(platform::Size display);

// Gives every screen that fits the display (the screen list says which when
// it registers them) the view `view`; the others keep their views.
void setFittedViews(platform::Runtime& rt, const platform::View& view);

// Fits the views of the screen list's fitted screens to the display.
void scrScaleView(Context& ctx);
// Fits the views again after the display changed shape, keeping how far the
// screen shown has scrolled.
void refitView(Context& ctx);

// Repeats the scaling when it is created and again 5 frames later.
class objScaleView : public AppControl {
public:
    explicit objScaleView(Context& ctx);
    void onCountdown(int slot) override;
};

}  // namespace vantora
