// Piano in C major: a rising arpeggio to start, a dominant-to-tonic cadence
// to end, staccato repeats and a falling third for the warnings, a single
// soft high note for the chime.
#include <vector>

#include "families.hpp"
#include "piano.hpp"

namespace cuesynth {
namespace {

struct Keystroke {
    PianoNote note;
    double at;  // seconds
};

Signal playPiano(const std::vector<Keystroke>& strokes) {
    Signal out;
    std::uint64_t seed = 401;
    for (const Keystroke& k : strokes) mixIn(out, strikePiano(k.note, seed++), k.at);
    return out;
}

// Every note of a chord struck together, held for `held` seconds.
void addChord(std::vector<Keystroke>& strokes, std::initializer_list<int> notes, double at,
              double velocity, double held) {
    for (int n : notes) strokes.push_back({{n, velocity, held}, at});
}

}  // namespace

Signal pianoStartOfRound() {
    std::vector<Keystroke> strokes;
    const int rising[4] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) strokes.push_back({{rising[i], 0.9, 1.9 - 0.1 * i}, 0.1 * i});
    return playPiano(strokes);
}

Signal pianoEndOfRound() {
    std::vector<Keystroke> strokes;
    addChord(strokes, {55, 59, 62, 67}, 0.0, 0.75, 0.42);      // G major
    addChord(strokes, {48, 55, 60, 64, 72}, 0.45, 0.85, 1.7);  // C major, home
    return playPiano(strokes);
}

Signal pianoEndOfRoundWarning() {
    std::vector<Keystroke> strokes;
    for (int i = 0; i < 3; ++i) strokes.push_back({{81, 0.8, 0.09}, 0.14 * i});
    return playPiano(strokes);
}

Signal pianoEndOfRestWarning() {
    return playPiano({{{76, 0.75, 0.32}, 0.0}, {{72, 0.75, 0.6}, 0.35}});
}

Signal pianoRepeatingChime() { return playPiano({{{88, 0.6, 0.6}, 0.0}}); }

}  // namespace cuesynth
