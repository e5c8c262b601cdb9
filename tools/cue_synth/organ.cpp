/*
 * Builds organ notes from sums of sine waves. playOrgan() passes one growing buffer to addNote()
 * for each note, which adds to what is already there, so notes may overlap and come in any order.
 * An empty list gives an empty signal.
 */
#include "organ.hpp"

#include <algorithm>
#include <cmath>

#include "envelope.hpp"

namespace cuesynth {
namespace {

constexpr std::array<double, 9> kFootageRatios{0.5, 1.5, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0};
constexpr double kAttack = 0.012;
constexpr double kRelease = 0.035;  // time constant once the key is up
constexpr double kVibratoHz = 6.2;
constexpr double kVibratoDepth = 0.0018;  // fraction of the pitch

// Position 8 is unity and 6 is -6 dB; 0 needs its own case, as the formula would still give -24
// dB.
double drawbarGain(int position) { return position <= 0 ? 0.0 : dbToGain(3.0 * (position - 8)); }

// The pipes of one note, each phase-continuous under the shared vibrato.
void addNote(Signal& out, const OrganNote& note, const Registration& r) {
    const double f = noteHz(note.midiNote);
    const std::size_t first = samplesFor(note.start);
    // Leaves 0.28 s after the key is up for the release to fade.
    const std::size_t count = samplesFor(note.length + 8.0 * kRelease);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    std::array<double, 10> phase{};
    for (std::size_t i = 0; i < count; ++i) {
        const double t = secondsOf(i);
        // Vibrato runs on buffer time, not note time, so notes struck apart still bend together.
        const double bend =
            1.0 + kVibratoDepth * std::sin(2.0 * kPi * kVibratoHz * secondsOf(first + i));
        const double step = 2.0 * kPi * f * bend / kSampleRate;
        double sum = 0;
        for (std::size_t k = 0; k < kFootageRatios.size(); ++k) {
            // With f at 2100 Hz, ratio 8 would reach 16800 Hz and is skipped, while 6 stays.
            if (f * kFootageRatios[k] >= 16000.0) continue;
            sum += drawbarGain(r.drawbars[k]) * std::sin(phase[k]);
            phase[k] += step * kFootageRatios[k];
        }
        sum += r.percussion * decayGain(t, r.percussionDecay) * std::sin(phase[9]);
        phase[9] += step * r.percussionRatio;
        out[first + i] += sum * riseGain(t, kAttack) * releaseGain(t, note.length, kRelease);
    }
}

}  // namespace

Signal playOrgan(std::span<const OrganNote> notes, const Registration& registration) {
    Signal out;
    for (const OrganNote& note : notes) addNote(out, note, registration);
    return out;
}

}  // namespace cuesynth
