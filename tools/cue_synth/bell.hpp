// A struck metal bell: inharmonic partials that die away at different rates
// (the high ones first, so the strike is bright and the tail is a hum), pairs
// of slightly detuned partials that beat as a real casting's do, and a short
// metallic tick where the hammer hits.
#pragma once

#include <cstdint>

#include "signal.hpp"

namespace cuesynth {

struct BellStrike {
    double pitch;       // Hz of the strongest partial
    double strength;    // overall level of this strike
    double ring;        // seconds the low partials take to fall by 1/e
    double brightness;  // 0..1: how much of the upper partials the hammer wakes
    double tick;        // level of the hammer's own click
};

Signal strikeBell(const BellStrike& strike, double seconds, std::uint64_t seed);

}  // namespace cuesynth
