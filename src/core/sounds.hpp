// Every sound the app can ask for, in one table: the shouts' sounds, the cue
// sounds and the click, the fallback sounds that a damaged settings file can
// name, and "sndNone", which is silent by design. A name is only ever looked
// up here, never used as a path.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/context.hpp"

namespace vantora {

inline constexpr std::string_view kSilentSound = "sndNone";
inline constexpr std::string_view kClickSound = "sndButton";

// The audible sounds, each once, in a fixed order.
std::span<const std::string> soundTable();
bool isKnownSound(std::string_view soundName);

// Plays a sound of the table once, on top of whatever plays. A name outside
// the table plays nothing and is reported once.
void playSound(Context& ctx, std::string_view soundName);

}  // namespace vantora
