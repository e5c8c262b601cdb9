#include "partials.hpp"

#include <cmath>

namespace cuesynth {

Signal renderPartials(std::span<const Partial> partials, double seconds) {
    Signal out(samplesFor(seconds), 0.0);
    for (const Partial& p : partials) {
        if (p.frequency >= 0.45 * kSampleRate || p.amplitude == 0) continue;
        // Rotating by a fixed step per sample, with the decay as a fixed
        // factor per sample, keeps the inner loop to two multiplies.
        const double step = 2.0 * kPi * p.frequency / kSampleRate;
        const double fall = p.decay > 0 ? std::exp(-1.0 / (p.decay * kSampleRate)) : 1.0;
        double level = p.amplitude;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += level * std::sin(p.phase + step * static_cast<double>(i));
            level *= fall;
            if (level < 1e-7) break;
        }
    }
    return out;
}

}  // namespace cuesynth
