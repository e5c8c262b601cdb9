// The last step of every sound: no DC, no silence at either end, a level
// matched to the other sounds with a peak ceiling that is never crossed, and
// a fade on the last few milliseconds so playback stops without a click.
#pragma once

#include "signal.hpp"

namespace cuesynth {

// Loudness is dBFS RMS over the whole sound. When it is matched, a sparse
// sound (a knock, a struck note) is pushed into the limiter until it reaches
// `quietestRmsDb`, and a dense one (a held organ chord, a buzzer) is turned
// down to `loudestRmsDb`, its peak then staying below the ceiling.
struct MasteringTarget {
    double ceilingDb;  // the highest sample, in dBFS
    bool matchLoudness;
    double quietestRmsDb;
    double loudestRmsDb;
    double maxDriveDb;  // the most the limiter may hold back a peak
};

struct MasteringResult {
    Signal signal;
    double driveDb;  // how far the peaks were pushed into the limiter (< 0: turned down)
};

MasteringResult master(Signal raw, const MasteringTarget& target);

// A look-ahead peak limiter: the gain falls smoothly before a peak, so that
// no sample ends above `ceiling`, and recovers over tens of milliseconds.
Signal limitPeaks(const Signal& in, double ceiling);

}  // namespace cuesynth
