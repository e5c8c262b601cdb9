// The five sound picker screens, one per cue: a title and one entry per
// sound the cue may play. Tapping an entry sets that cue's sound, plays it
// as a preview and returns to the timer settings screen.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/base/picture_control.hpp"

namespace vantora {

struct SoundPickerDef {
    std::string_view screen;
    std::string_view title;
    std::string_view titleName;
    std::span<const std::string_view> entries;  // sound names, top to bottom
};

const SoundPickerDef* soundPickerOf(std::string_view screen);

class objSoundSelector : public PictureControl {
public:
    objSoundSelector(Context& ctx, std::string soundType, std::string soundName);
    void onPressed() override;
    void onDraw(platform::Renderer& renderer) override;

    std::string mySoundType;
    std::string mySoundName;
    std::string mySoundDescription;
};

// Builds the picker screen named `screen` from its row of the table.
void createSoundPicker(Context& ctx, std::string_view screen);

}  // namespace vantora
