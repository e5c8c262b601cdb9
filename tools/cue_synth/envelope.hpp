// Gain curves over time, in seconds from the start of a note.
#pragma once

#include "signal.hpp"

namespace cuesynth {

// e^(-t / timeConstant); a time constant of 0 or less means no decay.
double decayGain(double t, double timeConstant);

// A raised-cosine rise from 0 to 1 over `attack` seconds.
double riseGain(double t, double attack);

// 1 until `releaseAt`, then an exponential fall with `releaseTime` as its
// time constant: how a damper or a released key ends a note.
double releaseGain(double t, double releaseAt, double releaseTime);

// Raised-cosine fades over the first or last `seconds` of a signal.
void fadeIn(Signal& signal, double seconds);
void fadeOut(Signal& signal, double seconds);

}  // namespace cuesynth
