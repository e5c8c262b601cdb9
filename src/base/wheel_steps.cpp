/*
 * Gathers notches in rest_ until they reach half a notch, then returns them rounded and drops the
 * remainder.
 */
#include "base/wheel_steps.hpp"

#include <cmath>

namespace vantora {

namespace {
constexpr double kHalfNotch = 0.5;
}  // namespace

int WheelSteps::take(double notches) {
    if (notches * rest_ < 0) rest_ = 0;
    rest_ += notches;
    if (std::fabs(rest_) < kHalfNotch) return 0;
    // lround takes halves away from zero, so 0.5 gives 1 and -0.5 gives -1.
    const int steps = static_cast<int>(std::lround(rest_));
    rest_ = 0;
    return steps;
}

}  // namespace vantora
