#include "pluck.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "filters.hpp"
#include "noise.hpp"

namespace cuesynth {
namespace {

// The excitation: noise darkened by the plucking finger or pick, with the
// harmonics that have a node at the pick point taken out, and no DC (which
// would circulate for ever and come out as a thump).
std::vector<double> excitation(const Pluck& p, std::size_t length, std::uint64_t seed) {
    Noise noise(seed);
    OnePoleLowPass soft(300.0 + 9000.0 * p.brightness * p.brightness);
    std::vector<double> burst(length);
    for (double& s : burst) s = soft.process(noise.next());
    const auto pick = std::max<std::size_t>(1, std::lround(p.pickPosition * length));
    std::vector<double> picked(length);
    for (std::size_t i = 0; i < length; ++i)
        picked[i] = burst[i] - (i >= pick ? burst[i - pick] : 0.0);
    double mean = 0;
    for (double s : picked) mean += s / static_cast<double>(length);
    double peak = 1e-12;
    for (double& s : picked) peak = std::max(peak, std::abs(s -= mean));
    for (double& s : picked) s *= p.strength / peak;
    return picked;
}

// One period's delay = the line + half a sample of the averaging filter + a
// fractional remainder taken by a first-order all-pass, so that the tuning
// is exact and not rounded to whole samples.
struct LoopTuning {
    std::size_t length;
    double allpass;
};

LoopTuning tune(double frequency) {
    const double period = kSampleRate / frequency - 0.5;
    auto length = static_cast<std::size_t>(std::floor(period - 0.1));
    const double fraction = period - static_cast<double>(length);
    return {length, (1.0 - fraction) / (1.0 + fraction)};
}

}  // namespace

Signal pluckString(const Pluck& p, double seconds, std::uint64_t seed) {
    const LoopTuning t = tune(p.frequency);
    std::vector<double> line = excitation(p, t.length, seed);
    // Loop gain per pass for a 60 dB fall over ringSeconds.
    const double loss = std::pow(10.0, -3.0 / (p.ringSeconds * p.frequency));
    Signal out(samplesFor(seconds));
    double previous = 0, apIn = 0, apOut = 0;
    std::size_t at = 0;
    for (double& s : out) {
        const double current = line[at];
        s = current;
        const double averaged = 0.5 * (current + previous);
        previous = current;
        apOut = t.allpass * averaged + apIn - t.allpass * apOut;
        apIn = averaged;
        line[at] = loss * apOut;
        at = (at + 1) % t.length;
    }
    return out;
}

}  // namespace cuesynth
