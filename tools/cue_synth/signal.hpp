// A mono signal at the one rate every sound is rendered at, and the few
// operations on it that every instrument needs.
#pragma once

#include <cstddef>
#include <vector>

namespace cuesynth {

inline constexpr double kSampleRate = 44100.0;
inline constexpr double kPi = 3.14159265358979323846;

// Samples in [-1, 1]; double so that mixing and filtering add no noise of
// their own before the one rounding to 16 bits.
using Signal = std::vector<double>;

std::size_t samplesFor(double seconds);
double secondsOf(std::size_t samples);

// Adds `part` into `mix` from `atSeconds` on, growing `mix` when needed.
void mixIn(Signal& mix, const Signal& part, double atSeconds, double gain = 1.0);
void scale(Signal& signal, double gain);

double peakOf(const Signal& signal);
double rmsOf(const Signal& signal);

double dbToGain(double db);
double gainToDb(double gain);

// Equal temperament, A4 = 440 Hz at MIDI note 69.
double noteHz(int midiNote);

}  // namespace cuesynth
