// Fitting the 720 × 1280 virtual screen to the display: the whole height
// always fills the display, the width is centred (cut or widened evenly).
#pragma once

#include "core/context.hpp"

namespace vantora {

void scrScaleView(Context& ctx);

// Repeats the scaling when it is created and again 5 frames later.
class objScaleView : public AppControl {
public:
    explicit objScaleView(Context& ctx);
    void onCountdown(int slot) override;
};

}  // namespace vantora
