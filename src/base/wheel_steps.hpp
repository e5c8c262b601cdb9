// Whole steps out of the notches of a wheel, for what the wheel turns by
// steps (a digit, a number) rather than scrolls. A mouse's notch is one step
// however many pixels its browser makes of it (half a notch or more); a
// trackpad's fractions add up to a step at each half notch of movement. A
// turn the other way starts afresh.
#pragma once

namespace vantora {

class WheelSteps {
public:
    // The steps these notches make, with the sign of the notches.
    int take(double notches);

private:
    double rest_ = 0;
};

}  // namespace vantora
