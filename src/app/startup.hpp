// Start-up: the start-up screen rmInitial, its controller and the start-up
// sequence that builds the app state and opens the first screen.
#pragma once

#include "base/context.hpp"

namespace vantora {

// Waits 5 frames and scales the view, then 30 frames in all, scales the view
// again and runs the start-up sequence.
class objSplashController : public AppControl {
public:
    explicit objSplashController(Context& ctx);
    void onCountdown(int slot) override;
    void onDraw(platform::Renderer& renderer) override;
    platform::Access access() const override;
};

// The start-up sequence, in its order; ends by going to rmRate or rmMain.
void scrRmInitial(Context& ctx);

void createRmInitial(Context& ctx);

}  // namespace vantora
