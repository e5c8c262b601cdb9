/*
 * Maps the names under which sounds are stored and played to the texts shown for them, by a linear
 * search of one constant table. The sound fields and the picker entries both take their texts from
 * here, so a sound reads the same on either screen.
 */
#include "cues/cue_sounds.hpp"

#include <array>

namespace vantora {

namespace {

// Names are what the settings hold, so changing one orphans a stored choice, while a display text
// can change freely. The two need not agree: the sndSteelDrum names are shown as Organ.
constexpr std::array<CueSound, 21> kCueSounds{{
    {"sndButton", "Button"},
    {"sndBoxingStartOfRound", "Boxing - Start of Round"},
    {"sndBoxingEndOfRound", "Boxing - End of Round"},
    {"sndBoxingEndOfRoundWarning", "Boxing - End Round Warning"},
    {"sndBoxingEndOfRestWarning", "Boxing - End Rest Warning"},
    {"sndBoxingRepeatingChime", "Boxing - Repeating Chime"},
    {"sndGuitarStartOfRound", "Guitar - Start of Round"},
    {"sndGuitarEndOfRound", "Guitar - End of Round"},
    {"sndGuitarEndOfRoundWarning", "Guitar - End Round Warning"},
    {"sndGuitarEndOfRestWarning", "Guitar - End Rest Warning"},
    {"sndGuitarRepeatingChime", "Guitar - Repeating Chime"},
    {"sndPianoStartOfRound", "Piano - Start of Round"},
    {"sndPianoEndOfRound", "Piano - End of Round"},
    {"sndPianoEndOfRoundWarning", "Piano - End Round Warning"},
    {"sndPianoEndOfRestWarning", "Piano - End Rest Warning"},
    {"sndPianoRepeatingChime", "Piano - Repeating Chime"},
    {"sndSteelDrumStartOfRound", "Organ - Start of Round"},
    {"sndSteelDrumEndOfRound", "Organ - End of Round"},
    {"sndSteelDrumEndOfRoundWarning", "Organ - End Round Warning"},
    {"sndSteelDrumEndOfRestWarning", "Organ - End Rest Warning"},
    {"sndSteelDrumRepeatingChime", "Organ - Repeating Chime"},
}};

}  // namespace

std::span<const CueSound> cueSoundCatalogue() { return kCueSounds; }

std::string scrGetSoundDisplay(std::string_view soundName) {
    for (const CueSound& s : kCueSounds)
        if (s.name == soundName) return std::string(s.display);
    // An empty or unknown name also ends here, so a field has a text to draw whatever the setting
    // holds.
    return "Not Found";
}

}  // namespace vantora
