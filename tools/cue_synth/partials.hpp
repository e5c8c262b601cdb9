// Additive synthesis: a sum of sine partials, each with its own level and
// decay. The bell and the piano are built on it.
#pragma once

#include <span>

#include "signal.hpp"

namespace cuesynth {

struct Partial {
    double frequency;  // Hz
    double amplitude;
    double decay;      // time constant in seconds; 0 or less: no decay
    double phase = 0;  // radians at t = 0
};

// `seconds` of the sum. Partials at or above 0.45 of the sample rate are
// left out rather than folded back as aliases.
Signal renderPartials(std::span<const Partial> partials, double seconds);

}  // namespace cuesynth
