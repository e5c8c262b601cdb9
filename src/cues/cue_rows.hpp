// The five cues, one row each, in the order of the timer settings screen:
// which settings a row edits, what its controls are called, where its
// fields lead, and its sound picker. The table of sound families (cue
// sounds) gives every family one sound per row of this table.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/app_state.hpp"
#include "base/screen_id.hpp"

namespace vantora {

// How a toggle answers a touch. The end-of-rest warning toggle flips when the
// finger is lifted over it, and on every opening of the screen it clicks and
// writes the settings file, which is what stores a sound chosen on a picker.
enum class ToggleKind { FlipsOnPress, FlipsOnReleaseAndStoresOnOpening };

// A cue's sound picker: its title and the title's control, and the order of
// its entries. It lists the cue's sound of every family in the order of the
// family table (cues/cue_sounds.cpp), but that of `leadFamily` (none when
// empty) first; the sound of `twiceListedFamily` (none when empty) has two
// entries, one under the other.
struct PickerLook {
    std::string_view title;
    std::string_view titleName;
    std::string_view leadFamily;
    std::string_view twiceListedFamily;
};

struct CueRow {
    std::string_view soundType;  // the mySoundType of the cue's picker entries
    std::string_view label;
    std::string_view labelName;
    double AppState::*toggle;
    std::string_view toggleName;
    ToggleKind toggleKind;
    std::string AppState::*sound;
    std::string_view soundFieldName;
    ScreenId pickerScreen;
    PickerLook picker;
    // Only the three timed cues have a time field; the others leave both empty.
    std::string_view timeFieldName;
    std::optional<ScreenId> timeScreen;

    bool timed() const { return timeScreen.has_value(); }
};

inline constexpr auto kCueRows = std::to_array<CueRow>({
    {"StartOfRound",
     "Start Of Round",
     "objLabelStartOfRound",
     &AppState::varStartOfRoundToggle,
     "objStartOfRoundSoundToggle",
     ToggleKind::FlipsOnPress,
     &AppState::varStartOfRoundSound,
     "objStartOfRoundSoundSelection",
     ScreenId::rmRoundStartSoundSelector,
     {"Select Start of Round", "objLabelSelectStartOfRound", "", "Guitar"},
     "",
     std::nullopt},
    {"EndOfRound",
     "End Of Round",
     "objLabelEndOfRound",
     &AppState::varEndOfRoundToggle,
     "objEndOfRoundSoundToggle",
     ToggleKind::FlipsOnPress,
     &AppState::varEndOfRoundSound,
     "objEndOfRoundSoundSelection",
     ScreenId::rmRoundEndSoundSelector,
     {"Select End of Round", "objLabelSelectEndOfRound", "", "Guitar"},
     "",
     std::nullopt},
    {"EndOfRoundWarning",
     "End Of Round Warning",
     "objLabelEndOfRoundWarning",
     &AppState::varEndOfRoundWarningToggle,
     "objEndOfRoundWarningToggle",
     ToggleKind::FlipsOnPress,
     &AppState::varEndOfRoundWarningSound,
     "objEndOfRoundWarningSelection",
     ScreenId::rmRoundWarningSoundSelector,
     {"Select End Warning", "objLabelSelectEndRoundWarning", "", ""},
     "objEndOfRoundWarningTime",
     ScreenId::rmEndOfRoundWarningTime},
    {"EndOfRestWarning",
     "End Of Rest Warning",
     "objLabelEndOfRestWarning",
     &AppState::varEndOfRestWarningToggle,
     "objEndOfRestWarningToggle",
     ToggleKind::FlipsOnReleaseAndStoresOnOpening,
     &AppState::varEndOfRestWarningSound,
     "objEndOfRestWarningSelection",
     ScreenId::rmRestWarningSoundSelector,
     {"Select End Rest Warning", "objLabelSelectEndRestWarning", "Boxing", ""},
     "objEndOfRestWarningTime",
     ScreenId::rmEndOfRestWarningTime},
    {"RepeatingChime",
     "Repeating Chime",
     "objLabelRepeatingChime",
     &AppState::varRepeatingChimeToggle,
     "objRepeatingChimeToggle",
     ToggleKind::FlipsOnPress,
     &AppState::varRepeatingChimeSound,
     "objRepeatingChimeSelection",
     ScreenId::rmRepeatingChimeSoundSelector,
     {"Select Chime", "objLabelSelectRepeatingChime", "", ""},
     "objRepeatingChimeTime",
     ScreenId::rmRepeatingChimeTime},
});

std::span<const CueRow> cueRows();

// The row whose picker entries carry `soundType`, or the row of a picker
// screen; nullptr when there is none.
const CueRow* cueRowOfSoundType(std::string_view soundType);
const CueRow* cueRowOfPicker(ScreenId pickerScreen);

}  // namespace vantora
