// The round and rest timer: counts a workout of rounds and rests down on the
// millisecond clock, counts rounds and minutes, and arms the cues.
#pragma once

#include "base/main_display.hpp"

namespace vantora {

// Drawn as the main screen's largest display (main_screen.cpp).
class objRoundTimer : public MainDisplay {
public:
    explicit objRoundTimer(Context& ctx);
    // A frame's countdown, first of the workout's per-frame work
    // (objWorkoutFrame).
    void step();

    double varCurrentTime = 0;  // clock reading of this frame, in milliseconds
    double varLastTime = 0;     // clock reading of the previous frame
    double varElapsedTime = 0;  // seconds between the two

protected:
    std::string text() const override;
    int look() const override;

private:
    void countRound();
    void countRest();
};

// Puts the workout back to the start of round 1.
void scrResetTimer(Context& ctx);

}  // namespace vantora
