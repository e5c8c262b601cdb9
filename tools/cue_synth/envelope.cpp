/*
 * Shapes loudness over time: three functions return the gain for a single moment, and the two
 * fades multiply a ramp into a signal in place.
 */
#include "envelope.hpp"

#include <algorithm>
#include <cmath>

namespace cuesynth {

double decayGain(double t, double timeConstant) {
    return timeConstant > 0 ? std::exp(-t / timeConstant) : 1.0;
}

double riseGain(double t, double attack) {
    // Checking attack first keeps the division below from seeing zero.
    if (attack <= 0 || t >= attack) return 1.0;
    if (t <= 0) return 0.0;
    return 0.5 - 0.5 * std::cos(kPi * t / attack);
}

double releaseGain(double t, double releaseAt, double releaseTime) {
    if (t <= releaseAt) return 1.0;
    // With releaseAt 1.9 and releaseTime 0.12, the gain at 2.02 s is 1/e, about 0.37.
    return std::exp(-(t - releaseAt) / releaseTime);
}

void fadeIn(Signal& signal, double seconds) {
    // Capped at the signal's length; an empty signal gives n = 0 and skips the loop.
    const std::size_t n = std::min(samplesFor(seconds), signal.size());
    for (std::size_t i = 0; i < n; ++i)
        signal[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(n));
}

void fadeOut(Signal& signal, double seconds) {
    const std::size_t n = std::min(samplesFor(seconds), signal.size());
    const std::size_t start = signal.size() - n;
    // The last sample lands exactly on 0, so playback ends without a step.
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i + 1) / static_cast<double>(n);
        signal[start + i] *= 0.5 + 0.5 * std::cos(kPi * x);
    }
}

}  // namespace cuesynth
