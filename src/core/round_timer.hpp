// The round and rest timer: counts a workout of rounds and rests down on the
// millisecond clock, counts rounds and minutes, and arms the cues.
#pragma once

#include "core/context.hpp"

namespace vantora {

class objRoundTimer : public AppControl {
public:
    explicit objRoundTimer(Context& ctx);
    void onFrame() override;
    // Drawn as the main screen's largest display (main_screen.cpp).
    void onDraw(platform::Renderer& renderer) override;

    double varCurrentTime = 0;  // clock reading of this frame, in milliseconds
    double varLastTime = 0;     // clock reading of the previous frame
    double varElapsedTime = 0;  // seconds between the two

private:
    void countRound();
    void countRest();
};

// Puts the workout back to the start of round 1.
void scrResetTimer(Context& ctx);

}  // namespace vantora
