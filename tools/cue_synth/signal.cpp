/*
 * Converts between seconds and samples, decibels and gain, and MIDI notes and hertz, and mixes,
 * scales and measures signals.
 */
#include "signal.hpp"

#include <algorithm>
#include <cmath>

namespace cuesynth {

std::size_t samplesFor(double seconds) {
    // Rounds to the nearest sample, so 0.25 s gives 11025; negative times become 0, which makes
    // mixIn start such a part at the first sample.
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double secondsOf(std::size_t samples) { return static_cast<double>(samples) / kSampleRate; }

void mixIn(Signal& mix, const Signal& part, double atSeconds, double gain) {
    const std::size_t offset = samplesFor(atSeconds);
    // Only grows, so a longer mix keeps its tail; new samples start at zero, ready for adding.
    if (mix.size() < offset + part.size()) mix.resize(offset + part.size(), 0.0);
    for (std::size_t i = 0; i < part.size(); ++i) mix[offset + i] += gain * part[i];
}

void scale(Signal& signal, double gain) {
    for (double& s : signal) s *= gain;
}

double peakOf(const Signal& signal) {
    double peak = 0;
    for (double s : signal) peak = std::max(peak, std::abs(s));
    return peak;
}

double rmsOf(const Signal& signal) {
    if (signal.empty()) return 0;
    double sum = 0;
    for (double s : signal) sum += s * s;
    return std::sqrt(sum / static_cast<double>(signal.size()));
}

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

// The floor stands in for silence, where the logarithm has no finite value.
double gainToDb(double gain) { return gain > 0 ? 20.0 * std::log10(gain) : -200.0; }

double noteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

}  // namespace cuesynth
