#include "cues/cue_sounds.hpp"

#include <algorithm>

#include "base/sounds.hpp"

namespace vantora {

namespace {

// The families in the order the pickers list them (one picker puts its lead
// family first, cue_rows.hpp). A new family is one row here, and its sound
// files: its sounds in the order of the cue table.
constexpr auto kFamilies = std::to_array<SoundFamily>({
    {"SteelDrum",
     {{{"sndSteelDrumStartOfRound", "Organ - Start of Round"},
       {"sndSteelDrumEndOfRound", "Organ - End of Round"},
       {"sndSteelDrumEndOfRoundWarning", "Organ - End Round Warning"},
       {"sndSteelDrumEndOfRestWarning", "Organ - End Rest Warning"},
       {"sndSteelDrumRepeatingChime", "Organ - Repeating Chime"}}}},
    {"Boxing",
     {{{"sndBoxingStartOfRound", "Boxing - Start of Round"},
       {"sndBoxingEndOfRound", "Boxing - End of Round"},
       {"sndBoxingEndOfRoundWarning", "Boxing - End Round Warning"},
       {"sndBoxingEndOfRestWarning", "Boxing - End Rest Warning"},
       {"sndBoxingRepeatingChime", "Boxing - Repeating Chime"}}}},
    {"Guitar",
     {{{"sndGuitarStartOfRound", "Guitar - Start of Round"},
       {"sndGuitarEndOfRound", "Guitar - End of Round"},
       {"sndGuitarEndOfRoundWarning", "Guitar - End Round Warning"},
       {"sndGuitarEndOfRestWarning", "Guitar - End Rest Warning"},
       {"sndGuitarRepeatingChime", "Guitar - Repeating Chime"}}}},
    {"Piano",
     {{{"sndPianoStartOfRound", "Piano - Start of Round"},
       {"sndPianoEndOfRound", "Piano - End of Round"},
       {"sndPianoEndOfRoundWarning", "Piano - End Round Warning"},
       {"sndPianoEndOfRestWarning", "Piano - End Rest Warning"},
       {"sndPianoRepeatingChime", "Piano - Repeating Chime"}}}},
});

constexpr CueSound kClick{kClickSound, "Button"};

constexpr auto kCatalogue = [] {
    std::array<CueSound, 1 + kFamilies.size() * kCueRows.size()> all{};
    auto at = all.begin();
    *at++ = kClick;
    for (const SoundFamily& family : kFamilies)
        at = std::copy(family.sounds.begin(), family.sounds.end(), at);
    return all;
}();

// A family row short of a cue leaves that cue's sound without a name.
constexpr bool everySoundNamed() {
    return std::none_of(kCatalogue.begin(), kCatalogue.end(),
                        [](const CueSound& s) { return s.name.empty() || s.display.empty(); });
}
static_assert(everySoundNamed(), "every family has a sound and a text for every cue");

}  // namespace

std::span<const SoundFamily> soundFamilies() { return kFamilies; }

std::span<const CueSound> cueSoundCatalogue() { return kCatalogue; }

std::string scrGetSoundDisplay(std::string_view soundName) {
    for (const CueSound& s : kCatalogue)
        if (s.name == soundName) return std::string(s.display);
    return "Not Found";
}

}  // namespace vantora
