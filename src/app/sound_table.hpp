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
bool isKnownSound(std::string_view soundName);

}  // namespace vantora
