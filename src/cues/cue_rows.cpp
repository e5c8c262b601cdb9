/*
 * Holds the constant table that ties each cue's settings, kept as pointers to AppState members, to
 * the control names and screens through which they are edited. The settings screen walks the table
 * through cueRows, while a sound picker finds its row by screen when its builder is made and by
 * sound type when an entry is pressed. The lookups hand out pointers into this table, which lives
 * as long as the program, so callers may keep them.
 */
#include "cues/cue_rows.hpp"

#include <array>

namespace vantora {

namespace {

using S = AppState;
using K = ToggleKind;
using Id = ScreenId;

// Fields are filled by position, so a new row must follow the member order of CueRow. An empty
// time field name goes with std::nullopt: timed() is then false and the settings screen builds no
// time field for the row.
const std::array<CueRow, 5> kCueRows{{
    {"StartOfRound", "Start Of Round", "objLabelStartOfRound", &S::varStartOfRoundToggle,
     "objStartOfRoundSoundToggle", K::FlipsOnPress, &S::varStartOfRoundSound,
     "objStartOfRoundSoundSelection", Id::rmRoundStartSoundSelector, "", std::nullopt},
    {"EndOfRound", "End Of Round", "objLabelEndOfRound", &S::varEndOfRoundToggle,
     "objEndOfRoundSoundToggle", K::FlipsOnPress, &S::varEndOfRoundSound,
     "objEndOfRoundSoundSelection", Id::rmRoundEndSoundSelector, "", std::nullopt},
    {"EndOfRoundWarning", "End Of Round Warning", "objLabelEndOfRoundWarning",
     &S::varEndOfRoundWarningToggle, "objEndOfRoundWarningToggle", K::FlipsOnPress,
     &S::varEndOfRoundWarningSound, "objEndOfRoundWarningSelection",
     Id::rmRoundWarningSoundSelector, "objEndOfRoundWarningTime", Id::rmEndOfRoundWarningTime},
    {"EndOfRestWarning", "End Of Rest Warning", "objLabelEndOfRestWarning",
     &S::varEndOfRestWarningToggle, "objEndOfRestWarningToggle",
     K::FlipsOnReleaseAndStoresOnOpening, &S::varEndOfRestWarningSound,
     "objEndOfRestWarningSelection", Id::rmRestWarningSoundSelector, "objEndOfRestWarningTime",
     Id::rmEndOfRestWarningTime},
    {"RepeatingChime", "Repeating Chime", "objLabelRepeatingChime", &S::varRepeatingChimeToggle,
     "objRepeatingChimeToggle", K::FlipsOnPress, &S::varRepeatingChimeSound,
     "objRepeatingChimeSelection", Id::rmRepeatingChimeSoundSelector, "objRepeatingChimeTime",
     Id::rmRepeatingChimeTime},
}};

}  // namespace

std::span<const CueRow> cueRows() { return kCueRows; }

// Compares the whole text, case included, so "EndOfRound" does not find the "EndOfRoundWarning"
// row.
const CueRow* cueRowOfSoundType(std::string_view soundType) {
    for (const CueRow& r : kCueRows)
        if (r.soundType == soundType) return &r;
    return nullptr;
}

const CueRow* cueRowOfPicker(ScreenId pickerScreen) {
    for (const CueRow& r : kCueRows)
        if (r.pickerScreen == pickerScreen) return &r;
    return nullptr;
}

}  // namespace vantora
