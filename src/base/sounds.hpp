// Playing a sound by its name. Every name is checked against the table of
// the app's sounds that the context holds (app/sound_table.hpp builds it);
// a name is only ever looked up, never used as a path.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/context.hpp"

namespace vantora {

inline constexpr std::string_view kSilentSound = "sndNone";
inline constexpr std::string_view kClickSound = "sndButton";

// Whether `table` names the sound; "sndNone" counts, silent by design.
bool isKnownSound(std::span<const std::string> table, std::string_view soundName);

// Plays a sound of the context's table once, on top of whatever plays. A
// name outside the table plays nothing and is reported once.
void playSound(Context& ctx, std::string_view soundName);

}  // namespace vantora
