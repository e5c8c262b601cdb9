// The shout scheduler: while a round runs, draws a shout from the pool, plays
// its first sound, its follow-up once the shout's time divided by the
// intensity has run, and draws the next one after the follow-up pause. It
// paces itself on the remaining round time alone, so a pause freezes it.
#pragma once

#include "base/context.hpp"

namespace vantora {

class objTimerShoutController : public AppControl {
public:
    explicit objTimerShoutController(Context& ctx);
    // A frame's calls, after the round timer's step (objWorkoutFrame).
    void step();

    // The call in progress: the position drawn from the pool, and its shout.
    double varRandomNumber = 0;
    double varRandomShoutId = 0;

private:
    void draw();
    const ShoutRow* currentShout() const;
};

// The intensity that paces a shout of `firstDuration` seconds: the stored
// one, or 1.0 where dividing by the stored one has no meaning (0, below 0,
// not a number, or so small that the time would be endless).
double pacingIntensity(double intensity, double firstDuration);

}  // namespace vantora
