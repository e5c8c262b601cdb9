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

// Plays a sound of the context's table once, on top of whatever plays,
// through the voice's volume for a call and the cues' for any other. A name
// outside the table plays nothing and is reported once.
void playSound(Context& ctx, std::string_view soundName);

// Which volume a sound of the context's table plays through.
platform::SoundBus soundBus(const Context& ctx, std::string_view soundName);

// Hands the app state's volumes (0 … 100) to the audio service as gains.
void applyVolumes(Context& ctx);

}  // namespace vantora
