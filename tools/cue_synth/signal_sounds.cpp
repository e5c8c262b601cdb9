// The app's own signals: the button click, and the plain sounds a damaged
// settings file may name in place of a cue (beeps, a buzzer, snare hits, a
// rest-over tone). Electronic on purpose: they should not pass for one of
// the instrument families.
#include <vector>

#include "envelope.hpp"
#include "families.hpp"
#include "filters.hpp"
#include "noise.hpp"
#include "partials.hpp"

namespace cuesynth {
namespace {

// A tone of whole harmonics with levels `harmonics[0]`, `[1]`, ... on `f`.
Signal harmonicTone(double f, std::initializer_list<double> harmonics, double seconds,
                    double decay = 0) {
    std::vector<Partial> partials;
    int n = 1;
    for (double level : harmonics) partials.push_back({f * n++, level, decay});
    return renderPartials(partials, seconds);
}

Signal gated(Signal s, double attack, double release) {
    fadeIn(s, attack);
    fadeOut(s, release);
    return s;
}

Signal snareHit(double strength, std::uint64_t seed) {
    const double seconds = 0.3;
    const std::vector<Partial> shell{{185.0, 0.7, 0.06}, {332.0, 0.45, 0.04}, {460.0, 0.2, 0.025}};
    Signal hit = renderPartials(shell, seconds);
    Noise noise(seed);
    Biquad wiresLow = Biquad::highPass(1800.0, 0.7), wiresBand = Biquad::bandPass(4800.0, 0.6);
    for (std::size_t i = 0; i < hit.size(); ++i) {
        const double n = wiresLow.process(noise.next());
        hit[i] += 1.3 * decayGain(secondsOf(i), 0.07) * (0.5 * n + wiresBand.process(n));
        hit[i] *= strength;
    }
    fadeIn(hit, 0.0004);
    return hit;
}

}  // namespace

Signal buttonClick() {
    // A dry tick: a very short noise crack on a damped high resonance.
    Signal s = harmonicTone(1900.0, {0.8}, 0.03, 0.0035);
    Noise noise(501);
    Biquad band = Biquad::bandPass(3200.0, 1.0);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] += 0.9 * decayGain(secondsOf(i), 0.0012) * band.process(noise.next());
    fadeIn(s, 0.0002);
    return s;
}

Signal threeBeeps() {
    Signal s;
    // Short pips that fall away, with room between them: three clear counts.
    const Signal beep = gated(harmonicTone(880.0, {1.0, 0.25, 0.1}, 0.13, 0.06), 0.003, 0.01);
    for (int i = 0; i < 3; ++i) mixIn(s, beep, 0.25 * i);
    return s;
}

Signal buzzer() {
    // Two band-limited saws a few percent apart: the rasp of a buzzer.
    Signal s(samplesFor(0.9), 0.0);
    for (double f : {147.0, 151.5}) {
        std::vector<Partial> partials;
        for (int n = 1; n <= 60; ++n) partials.push_back({f * n, 1.0 / n, 0});
        mixIn(s, renderPartials(partials, 0.9), 0.0, 0.5);
    }
    return gated(std::move(s), 0.004, 0.06);
}

Signal threeSnareHits() {
    Signal s;
    const double strengths[3] = {0.85, 0.85, 1.0};
    for (int i = 0; i < 3; ++i) mixIn(s, snareHit(strengths[i], 511 + i), 0.17 * i);
    return s;
}

Signal restOverTone() {
    // A soft rising two-tone: rest is over.
    Signal s;
    mixIn(s, gated(harmonicTone(659.3, {1.0, 0.3, 0.08}, 0.6, 0.35), 0.004, 0.04), 0.0);
    mixIn(s, gated(harmonicTone(880.0, {1.0, 0.3, 0.08}, 0.9, 0.45), 0.004, 0.08), 0.35);
    return s;
}

}  // namespace cuesynth
