// The cue sound catalogue: the click and four families of five cue sounds,
// each with the text the screens show for it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vantora {

struct CueSound {
    std::string_view name;
    std::string_view display;
};

std::span<const CueSound> cueSoundCatalogue();

// The text shown for a sound name; "Not Found" for a name outside the catalogue.
std::string scrGetSoundDisplay(std::string_view soundName);

}  // namespace vantora
