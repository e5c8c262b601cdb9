#include "cues/cue_rows.hpp"

#include <array>

namespace vantora {

namespace {

using S = AppState;
using K = ToggleKind;

const std::array<CueRow, 5> kCueRows{{
    {"StartOfRound", "Start Of Round", "objLabelStartOfRound", &S::varStartOfRoundToggle,
     "objStartOfRoundSoundToggle", K::FlipsOnPress, &S::varStartOfRoundSound,
     "objStartOfRoundSoundSelection", "rmRoundStartSoundSelector", "", ""},
    {"EndOfRound", "End Of Round", "objLabelEndOfRound", &S::varEndOfRoundToggle,
     "objEndOfRoundSoundToggle", K::FlipsOnPress, &S::varEndOfRoundSound,
     "objEndOfRoundSoundSelection", "rmRoundEndSoundSelector", "", ""},
    {"EndOfRoundWarning", "End Of Round Warning", "objLabelEndOfRoundWarning",
     &S::varEndOfRoundWarningToggle, "objEndOfRoundWarningToggle", K::FlipsOnPress,
     &S::varEndOfRoundWarningSound, "objEndOfRoundWarningSelection",
     "rmRoundWarningSoundSelector", "objEndOfRoundWarningTime", "rmEndOfRoundWarningTime"},
    {"EndOfRestWarning", "End Of Rest Warning", "objLabelEndOfRestWarning",
     &S::varEndOfRestWarningToggle, "objEndOfRestWarningToggle",
     K::FlipsOnReleaseAndStoresOnOpening, &S::varEndOfRestWarningSound,
     "objEndOfRestWarningSelection", "rmRestWarningSoundSelector", "objEndOfRestWarningTime",
     "rmEndOfRestWarningTime"},
    {"RepeatingChime", "Repeating Chime", "objLabelRepeatingChime", &S::varRepeatingChimeToggle,
     "objRepeatingChimeToggle", K::FlipsOnPress, &S::varRepeatingChimeSound,
     "objRepeatingChimeSelection", "rmRepeatingChimeSoundSelector", "objRepeatingChimeTime",
     "rmRepeatingChimeTime"},
}};

}  // namespace

std::span<const CueRow> cueRows() { return kCueRows; }

const CueRow* cueRowOfSoundType(std::string_view soundType) {
    for (const CueRow& r : kCueRows)
        if (r.soundType == soundType) return &r;
    return nullptr;
}

const CueRow* cueRowOfPicker(std::string_view pickerScreen) {
    for (const CueRow& r : kCueRows)
        if (r.pickerScreen == pickerScreen) return &r;
    return nullptr;
}

}  // namespace vantora
