// A drawbar organ: every note is the same set of sine pipes at the footages
// of the drawbars (16', 5 1/3', 8', 4', 2 2/3', 2', 1 3/5', 1 1/3', 1'), a
// soft attack, no decay while the key is held, and a short release. A shared
// slow vibrato keeps held chords alive; the optional percussion (a decaying
// extra partial at key-down) gives a note a crisp start.
#pragma once

#include <array>
#include <span>

#include "signal.hpp"

namespace cuesynth {

struct Registration {
    // Each 0..8, as drawn; every step is about 3 dB.
    std::array<int, 9> drawbars;
    double percussion = 0;       // level of the percussion partial, 0: off
    double percussionRatio = 3;  // 2 or 3: the 4' or the 2 2/3' pitch
    double percussionDecay = 0.2;
};

struct OrganNote {
    int midiNote;
    double start;   // seconds
    double length;  // seconds the key is held
};

Signal playOrgan(std::span<const OrganNote> notes, const Registration& registration);

}  // namespace cuesynth
