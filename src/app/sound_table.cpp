/*
 * Collects the sound names of the shouts, the cues and the fallbacks into one table without
 * duplicates, in order of first appearance. Each list is built on its first request and then kept
 * unchanged, so the spans handed out stay valid.
 */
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

// The silent name is dropped here, which keeps both lists to audible sounds. The search is linear,
// but runs only while a list is built.
void addOnce(std::vector<std::string>& names, std::string_view name) {
    if (name != kSilentSound && std::find(names.begin(), names.end(), name) == names.end())
        names.emplace_back(name);
}

std::vector<std::string> shoutSounds() {
    std::vector<std::string> names;
    for (const ShoutDef& s : shoutCatalogue()) {
        addOnce(names, s.sound1);
        addOnce(names, s.sound2);
    }
    return names;
}

std::vector<std::string> buildSoundTable() {
    // Starting from the shouts makes the voice sounds the leading part of the table; a cue sharing
    // a shout's sound adds no second entry.
    std::vector<std::string> names = shoutSounds();
    auto add = [&names](std::string_view name) { addOnce(names, name); };
    for (const CueSound& c : cueSoundCatalogue()) add(c.name);
    for (std::string_view f : kFallbackSounds) add(f);
    return names;
}

}  // namespace

std::span<const std::string> soundTable() {
    static const std::vector<std::string> table = buildSoundTable();
    return table;
}

std::span<const std::string> voiceSounds() {
    static const std::vector<std::string> voice = shoutSounds();
    return voice;
}

bool isKnownSound(std::string_view soundName) { return isKnownSound(soundTable(), soundName); }

}  // namespace vantora
