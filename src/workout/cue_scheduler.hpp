// The cue scheduler: five tests a frame, each against a trigger that the
// timer and the start control arm. It starts, stops and changes no timer.
#pragma once

#include "base/context.hpp"

namespace vantora {

class objTimerSoundController : public AppControl {
public:
    explicit objTimerSoundController(Context& ctx);
    // A frame's cues, after the round timer's and the shout scheduler's
    // steps (objWorkoutFrame).
    void step();

    // A quarter second at 60 frames a second; the buzz of a cue.
    static constexpr double kCueFlashFrames = 15;
    static constexpr int kCueVibrationMs = 80;

private:
    void ring(const std::string& sound);
};

}  // namespace vantora
