#include "app/sound_table.hpp"

#include <algorithm>
#include <vector>

#include "base/sounds.hpp"
#include "cues/cue_sounds.hpp"
#include "shouts/shout_catalogue.hpp"

namespace vantora {

namespace {

// What the cues play when the settings file names no sound of its own.
constexpr std::string_view kFallbackSounds[] = {"snd3ABeeps", "sndAAFBeeps", "sndThreeSnare",
                                                "sndRestOver"};

std::vector<std::string> buildSoundTable() {
    std::vector<std::string> names;
    auto add = [&names](std::string_view name) {
        if (name != kSilentSound &&
            std::find(names.begin(), names.end(), name) == names.end())
            names.emplace_back(name);
    };
    for (const ShoutDef& s : shoutCatalogue()) {
        add(s.sound1);
        add(s.sound2);
    }
    for (const CueSound& c : cueSoundCatalogue()) add(c.name);
    for (std::string_view f : kFallbackSounds) add(f);
    return names;
}

}  // namespace

std::span<const std::string> soundTable() {
    static const std::vector<std::string> table = buildSoundTable();
    return table;
}

bool isKnownSound(std::string_view soundName) { return isKnownSound(soundTable(), soundName); }

}  // namespace vantora
