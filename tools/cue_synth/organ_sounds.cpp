// Organ in C major: a bright rising call that opens into a held chord to
// start, a plagal "amen" cadence on a full registration to end, staccato and
// two-note calls for the warnings, and a short note with percussion for the
// chime, which the reaction-time drill also beeps with.
#include <vector>

#include "families.hpp"
#include "organ.hpp"

namespace cuesynth {
namespace {

// Drawbars: 16' 5 1/3' 8' 4' 2 2/3' 2' 1 3/5' 1 1/3' 1'.
const Registration kBright{.drawbars = {6, 4, 8, 8, 6, 6, 0, 3, 5}};
const Registration kFull{.drawbars = {8, 6, 8, 7, 4, 4, 0, 2, 2}};
const Registration kCall{.drawbars = {0, 0, 8, 6, 4, 0, 0, 0, 0}};
const Registration kChime{.drawbars = {0, 0, 8, 5, 0, 0, 0, 0, 0},
                          .percussion = 0.9,
                          .percussionRatio = 3.0,
                          .percussionDecay = 0.09};

void addChord(std::vector<OrganNote>& notes, std::initializer_list<int> keys, double at,
              double length) {
    for (int k : keys) notes.push_back({k, at, length});
}

}  // namespace

Signal organStartOfRound() {
    std::vector<OrganNote> notes{{72, 0.0, 0.1}, {76, 0.12, 0.1}, {79, 0.24, 0.1}};
    addChord(notes, {72, 76, 79, 84}, 0.36, 0.95);
    return playOrgan(notes, kBright);
}

Signal organEndOfRound() {
    std::vector<OrganNote> notes;
    addChord(notes, {53, 57, 60, 65}, 0.0, 0.55);  // F major
    addChord(notes, {48, 55, 60, 64}, 0.6, 1.4);   // C major
    return playOrgan(notes, kFull);
}

Signal organEndOfRoundWarning() {
    const std::vector<OrganNote> notes{{76, 0.0, 0.09}, {76, 0.14, 0.09}, {76, 0.28, 0.09}};
    return playOrgan(notes, kCall);
}

Signal organEndOfRestWarning() {
    const std::vector<OrganNote> notes{{74, 0.0, 0.22}, {79, 0.3, 0.3}};
    return playOrgan(notes, kCall);
}

Signal organRepeatingChime() {
    const std::vector<OrganNote> notes{{84, 0.0, 0.2}};
    return playOrgan(notes, kChime);
}

}  // namespace cuesynth
