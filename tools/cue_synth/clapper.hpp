// A wooden knock: two hardwood sticks or a clapper on a block. A short, dense
// burst of noise (the contact) rings a handful of strongly damped, inharmonic
// modes (the wood), so it reads as "clack", not as a pitch.
#pragma once

#include <cstdint>

#include "signal.hpp"

namespace cuesynth {

struct Knock {
    double pitch;    // Hz of the lowest wood mode
    double damping;  // seconds for the lowest mode to fall by 1/e
    double strength;
    double contact;  // 0..1: noise of the contact against the ringing body
};

Signal knockWood(const Knock& knock, std::uint64_t seed);

}  // namespace cuesynth
