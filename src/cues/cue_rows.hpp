// The five cues as the timer settings screen shows them, one row each, in
// the order of the screen: which settings a row edits, what its controls are
// called and where its fields lead.
#pragma once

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
    // Only the three timed cues have a time field; the others leave both empty.
    std::string_view timeFieldName;
    std::optional<ScreenId> timeScreen;

    bool timed() const { return timeScreen.has_value(); }
};

std::span<const CueRow> cueRows();

// The row whose picker entries carry `soundType`, or the row of a picker
// screen; nullptr when there is none.
const CueRow* cueRowOfSoundType(std::string_view soundType);
const CueRow* cueRowOfPicker(ScreenId pickerScreen);

}  // namespace vantora
