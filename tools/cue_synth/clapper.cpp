#include "clapper.hpp"

#include <array>

#include "envelope.hpp"
#include "filters.hpp"
#include "noise.hpp"
#include "partials.hpp"

namespace cuesynth {
namespace {

// A free wooden bar's modes stand far apart (about 1 : 2.76 : 5.40); a real
// stick's are smeared, so the higher ones sit a little off those ratios.
struct WoodMode {
    double ratio;
    double level;
    double decayShare;
};

constexpr std::array<WoodMode, 4> kWoodModes{{
    {1.00, 1.00, 1.00},
    {2.71, 0.55, 0.55},
    {5.23, 0.30, 0.30},
    {8.60, 0.15, 0.18},
}};

Signal woodBody(const Knock& k) {
    std::array<Partial, kWoodModes.size()> partials{};
    for (std::size_t i = 0; i < kWoodModes.size(); ++i) {
        const WoodMode& m = kWoodModes[i];
        // Sine phase 0: the body starts from rest, as the stick does.
        partials[i] = {k.pitch * m.ratio, k.strength * m.level, k.damping * m.decayShare};
    }
    return renderPartials(partials, 8.0 * k.damping);
}

Signal contactNoise(const Knock& k, std::uint64_t seed) {
    Noise noise(seed);
    Signal burst(samplesFor(0.02));
    Biquad high = Biquad::highPass(1500.0, 0.7);
    Biquad band = Biquad::bandPass(2.2 * k.pitch, 1.5);
    for (std::size_t i = 0; i < burst.size(); ++i) {
        const double n = high.process(noise.next());
        const double env = decayGain(secondsOf(i), 0.0025);
        burst[i] = k.strength * k.contact * env * (0.6 * n + 1.4 * band.process(n));
    }
    return burst;
}

}  // namespace

Signal knockWood(const Knock& knock, std::uint64_t seed) {
    Signal out = woodBody(knock);
    mixIn(out, contactNoise(knock, seed), 0.0);
    fadeIn(out, 0.0003);
    return out;
}

}  // namespace cuesynth
