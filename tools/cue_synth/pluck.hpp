// A plucked string by the Karplus-Strong method: a burst of noise circulates
// in a delay line one period long, and the averaging filter in the loop takes
// the high harmonics away faster than the low ones, as a real string loses
// them.
#pragma once

#include <cstdint>

#include "signal.hpp"

namespace cuesynth {

struct Pluck {
    double frequency;     // Hz
    double ringSeconds;   // time for the string to fall by 60 dB
    double brightness;    // 0..1: a soft thumb (dark) to a hard pick (bright)
    double pickPosition;  // fraction of the string from the bridge
    double strength;
};

Signal pluckString(const Pluck& pluck, double seconds, std::uint64_t seed);

}  // namespace cuesynth
