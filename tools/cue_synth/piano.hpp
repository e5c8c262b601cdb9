// A struck piano string, additively: stiff-string partials (each a little
// sharper than a whole multiple), three strings per note a fraction of a cent
// apart, a fast first decay followed by a slow aftersound, a felt hammer's
// thump, and a damper that ends the note.
#pragma once

#include <cstdint>

#include "signal.hpp"

namespace cuesynth {

struct PianoNote {
    int midiNote;
    double velocity;  // 0..1: soft to hard; hard is louder and brighter
    double held;      // seconds until the key is let go and the damper falls
};

Signal strikePiano(const PianoNote& note, std::uint64_t seed);

}  // namespace cuesynth
