// Every sound the app can ask for, in one table: the shouts' sounds, the cue
// sounds and the click, the fallback sounds that a damaged settings file can
// name, and "sndNone", which is silent by design. The app hands it to the
// context, through which every control plays its sounds.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vantora {

// The audible sounds, each once, in a fixed order.
std::span<const std::string> soundTable();
// Those of them that are calls (the shout catalogue's sounds), which play
// through the voice's volume; the rest are the cues and the click.
std::span<const std::string> voiceSounds();
bool isKnownSound(std::string_view soundName);

}  // namespace vantora
