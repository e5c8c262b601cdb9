#include "bell.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "envelope.hpp"
#include "filters.hpp"
#include "noise.hpp"
#include "partials.hpp"

namespace cuesynth {
namespace {

// The modes of a small dome bell, relative to its strongest partial: a hum
// below it, a crowd of close, clashing modes above it (what makes the sound
// "metal" rather than "note"), and the beat offsets in Hz of the doubled modes.
struct Mode {
    double ratio;
    double level;
    double decayShare;  // of the bell's ring time
    double beatHz;      // 0: a single mode
};

constexpr std::array<Mode, 13> kModes{{
    {0.50, 0.45, 1.00, 0.9},
    {1.00, 1.00, 0.80, 1.6},
    {1.19, 0.55, 0.55, 0.0},
    {1.53, 0.50, 0.42, 2.3},
    {2.00, 0.60, 0.36, 0.0},
    {2.47, 0.38, 0.24, 0.0},
    {2.83, 0.42, 0.20, 3.1},
    {3.42, 0.30, 0.14, 0.0},
    {4.07, 0.26, 0.10, 0.0},
    {5.12, 0.18, 0.06, 0.0},
    {6.31, 0.12, 0.04, 0.0},
    {7.66, 0.09, 0.03, 0.0},
    {9.18, 0.06, 0.02, 0.0},
}};

std::vector<Partial> bellPartials(const BellStrike& s) {
    std::vector<Partial> partials;
    for (std::size_t k = 0; k < kModes.size(); ++k) {
        const Mode& m = kModes[k];
        // A harder, brighter strike lifts the upper modes more than the low.
        const double upper = std::pow(s.brightness, 0.6 * static_cast<double>(k) / 4.0);
        const double level = s.strength * m.level * (k < 2 ? 1.0 : upper);
        const double decay = s.ring * m.decayShare;
        const double phase = 0.37 * static_cast<double>(k);
        partials.push_back({s.pitch * m.ratio, level, decay, phase});
        if (m.beatHz > 0)
            partials.push_back(
                {s.pitch * m.ratio + m.beatHz, 0.6 * level, 0.9 * decay, phase + 1.0});
    }
    return partials;
}

// A few milliseconds of high, band-limited noise: the hammer on the rim.
Signal hammerTick(double level, std::uint64_t seed) {
    Noise noise(seed);
    Signal tick(samplesFor(0.012));
    Biquad band = Biquad::bandPass(5200.0, 1.2);
    for (std::size_t i = 0; i < tick.size(); ++i)
        tick[i] = level * decayGain(secondsOf(i), 0.0018) * band.process(noise.next());
    return tick;
}

}  // namespace

Signal strikeBell(const BellStrike& strike, double seconds, std::uint64_t seed) {
    const std::vector<Partial> partials = bellPartials(strike);
    Signal out = renderPartials(partials, seconds);
    mixIn(out, hammerTick(strike.tick * strike.strength, seed), 0.0);
    // The first half millisecond rises instead of stepping, so the strike is
    // sharp but not a digital click.
    fadeIn(out, 0.0005);
    return out;
}

}  // namespace cuesynth
