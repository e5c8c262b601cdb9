// Steel-string guitar in E major: a rising arpeggio to start, a falling one
// that lands on a strummed chord to end, muted plucks and ringing plucks for
// the two warnings, and a bell-like harmonic for the chime.
#include <vector>

#include "envelope.hpp"
#include "families.hpp"
#include "filters.hpp"
#include "pluck.hpp"

namespace cuesynth {
namespace {

struct Stroke {
    int midiNote;
    double at;  // seconds
};

struct Touch {
    double ringSeconds;
    double brightness;
    double pickPosition;
};

Signal playStrokes(const std::vector<Stroke>& strokes, const Touch& touch, double seconds,
                   std::uint64_t seed) {
    Signal out(samplesFor(seconds), 0.0);
    for (const Stroke& s : strokes) {
        const Pluck p{.frequency = noteHz(s.midiNote),
                      .ringSeconds = touch.ringSeconds,
                      .brightness = touch.brightness,
                      .pickPosition = touch.pickPosition,
                      .strength = 1.0};
        mixIn(out, pluckString(p, seconds - s.at, seed++), s.at);
    }
    return out;
}

// A light body: the top's low resonances a little forward, the fizz of the
// noise burst above 7 kHz taken off.
void guitarBody(Signal& s) {
    Biquad air = Biquad::bandPass(105.0, 1.4), top = Biquad::bandPass(230.0, 2.0);
    Biquad fizz = Biquad::lowPass(7000.0, 0.7);
    for (double& x : s) x = fizz.process(x + 0.35 * air.process(x) + 0.25 * top.process(x));
}

Signal finishGuitar(Signal s, double dampAt) {
    guitarBody(s);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= releaseGain(secondsOf(i), dampAt, 0.09);
    return s;
}

}  // namespace

Signal guitarStartOfRound() {
    const Touch pick{.ringSeconds = 4.0, .brightness = 0.85, .pickPosition = 0.12};
    return finishGuitar(
        playStrokes({{64, 0.0}, {68, 0.09}, {71, 0.18}, {76, 0.27}}, pick, 2.3, 201), 1.85);
}

Signal guitarEndOfRound() {
    const Touch pick{.ringSeconds = 4.0, .brightness = 0.55, .pickPosition = 0.22};
    std::vector<Stroke> strokes{{71, 0.0}, {68, 0.14}, {64, 0.28}};
    // The open E chord, strummed down from the low string.
    const int chord[6] = {40, 47, 52, 56, 59, 64};
    for (int i = 0; i < 6; ++i) strokes.push_back({chord[i], 0.5 + 0.018 * i});
    return finishGuitar(playStrokes(strokes, pick, 2.5, 211), 2.05);
}

Signal guitarEndOfRoundWarning() {
    // Palm-muted: a short ring and a dull pick, three times on one note.
    const Touch muted{.ringSeconds = 0.3, .brightness = 0.45, .pickPosition = 0.18};
    return finishGuitar(playStrokes({{69, 0.0}, {69, 0.15}, {69, 0.30}}, muted, 0.55, 221), 0.45);
}

Signal guitarEndOfRestWarning() {
    // Two open, ringing plucks an octave apart, low then high.
    const Touch open{.ringSeconds = 3.0, .brightness = 0.7, .pickPosition = 0.15};
    return finishGuitar(playStrokes({{57, 0.0}, {69, 0.28}}, open, 1.1, 231), 0.9);
}

Signal guitarRepeatingChime() {
    // The twelfth-fret harmonic of the E string: a finger resting on the
    // middle makes each half vibrate on its own, an octave up, and takes the
    // pick's edge off, so it is a half-length string plucked softly.
    const Pluck harmonic{.frequency = 2.0 * noteHz(64),
                         .ringSeconds = 3.5,
                         .brightness = 0.15,
                         .pickPosition = 0.5,
                         .strength = 1.0};
    return finishGuitar(pluckString(harmonic, 1.1, 241), 0.8);
}

}  // namespace cuesynth
