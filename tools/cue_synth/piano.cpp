#include "piano.hpp"

#include <cmath>
#include <vector>

#include "envelope.hpp"
#include "filters.hpp"
#include "noise.hpp"
#include "partials.hpp"

namespace cuesynth {
namespace {

constexpr double kDamperTime = 0.045;       // the damper's own time constant
constexpr double kStrikePoint = 1.0 / 8.0;  // hammer at an eighth of the string

// Partial n of a stiff string sounds at n * f * sqrt(1 + B n^2).
double stiffPartial(double f, int n, double inharmonicity) {
    return n * f * std::sqrt(1.0 + inharmonicity * n * n);
}

// A phase for each note, partial and string that no other note shares, so a
// chord's notes do not all peak together at the strike.
double scatteredPhase(int midiNote, int n, int string) {
    const double golden = 0.6180339887498949;
    const double x = golden * (midiNote * 7 + n * 3 + string * 11);
    return 2.0 * kPi * (x - std::floor(x));
}

std::vector<Partial> stringPartials(int midiNote, double velocity) {
    const double f = noteHz(midiNote);
    std::vector<Partial> partials;
    const double inharmonicity = 0.00035;
    const double tilt = 2.0 - 0.8 * velocity;        // a hard blow keeps more top
    const double detune[3] = {0.9993, 1.0, 1.0006};  // three strings per note
    for (int n = 1; n <= 24; ++n) {
        const double fn = stiffPartial(f, n, inharmonicity);
        if (fn > 12000.0) break;
        const double level = std::abs(std::sin(kPi * n * kStrikePoint)) / std::pow(n, tilt);
        // High notes and high partials die sooner.
        const double decay =
            2.2 * std::pow(261.6 / f, 0.35) / (1.0 + 0.3 * (n - 1) + 0.03 * (n - 1) * (n - 1));
        for (int s = 0; s < 3; ++s)
            partials.push_back(
                {fn * detune[s], level / 3.0, decay, scatteredPhase(midiNote, n, s)});
    }
    return partials;
}

// The felt hitting the string and the frame: a dull, very short thump.
Signal hammerThump(double velocity, std::uint64_t seed) {
    Noise noise(seed);
    Signal thump(samplesFor(0.03));
    Biquad band = Biquad::bandPass(1400.0 + 1800.0 * velocity, 0.8);
    for (std::size_t i = 0; i < thump.size(); ++i)
        thump[i] = 0.2 * velocity * decayGain(secondsOf(i), 0.004) * band.process(noise.next());
    return thump;
}

}  // namespace

Signal strikePiano(const PianoNote& note, std::uint64_t seed) {
    const double seconds = note.held + 6.0 * kDamperTime;
    Signal tone = renderPartials(stringPartials(note.midiNote, note.velocity), seconds);
    // Two-stage decay: the prompt sound (the strings in phase, pushing the
    // bridge hard) gives way to the quieter, long aftersound.
    for (std::size_t i = 0; i < tone.size(); ++i) {
        const double t = secondsOf(i);
        const double twoStage = 0.4 * decayGain(t, 0.25) + 0.6;
        tone[i] *= twoStage * releaseGain(t, note.held, kDamperTime);
    }
    mixIn(tone, hammerThump(note.velocity, seed), 0.0);
    scale(tone, 0.35 + 0.65 * note.velocity);
    fadeIn(tone, 0.001);
    return tone;
}

}  // namespace cuesynth
