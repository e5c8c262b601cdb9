/*
 * Finds cue rows by scanning a constant table, so a returned pointer stays valid for the whole run
 * and needs no owner.
 */
#include "cues/cue_rows.hpp"

namespace vantora {

std::span<const CueRow> cueRows() { return kCueRows; }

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
