// The sound picker screens, one per cue: a title and one entry per sound
// the cue may play, built from the cue table and the table of sound
// families. Tapping an entry sets that cue's sound, plays it as a preview
// and returns to the timer settings screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/picture_control.hpp"
#include "base/screen_id.hpp"

namespace vantora {

struct CueRow;

struct SoundPickerDef {
    ScreenId screen;
    std::vector<std::string_view> entries;  // sound names, top to bottom
};

// The picker of a screen; nullptr when there is none.
const SoundPickerDef* soundPickerOf(ScreenId screen);

class objSoundSelector : public PictureControl {
public:
    objSoundSelector(Context& ctx, std::string soundType, std::string soundName);
    void onPressed() override;
    void onDraw(platform::Renderer& renderer) override;
    // A row of the list, named by its sound.
    platform::Access access() const override;

    std::string mySoundType;
    std::string mySoundName;
    std::string mySoundDescription;
};

// Builds a picker screen from its entries and its cue's row.
void createSoundPicker(Context& ctx, const SoundPickerDef& picker, const CueRow& row);

}  // namespace vantora
