// The cue sound catalogue: the click and the families of cue sounds, each
// family one sound per cue, each sound with the text the screens show for it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "cues/cue_rows.hpp"

namespace vantora {

struct CueSound {
    std::string_view name;
    std::string_view display;
};

struct SoundFamily {
    std::string_view name;  // the family's word in its sound names ("SteelDrum")
    std::array<CueSound, kCueRows.size()> sounds;  // in the order of the cue table
};

// The families in the order the pickers list them.
std::span<const SoundFamily> soundFamilies();

// The click, then every family's sounds, family by family.
std::span<const CueSound> cueSoundCatalogue();

// The text shown for a sound name; "Not Found" for a name outside the catalogue.
std::string scrGetSoundDisplay(std::string_view soundName);

}  // namespace vantora
