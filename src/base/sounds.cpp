#include "base/sounds.hpp"

#include <algorithm>

#include "util/log.hpp"

namespace vantora {

bool isKnownSound(std::span<const std::string> table, std::string_view soundName) {
    return soundName == kSilentSound ||
           std::find(table.begin(), table.end(), soundName) != table.end();
}

void playSound(Context& ctx, std::string_view soundName) {
    if (isKnownSound(ctx.sounds, soundName)) {
        ctx.sv.audio.play(soundName);
        return;
    }
    ctx.sv.log.once(platform::LogLevel::Warning, "unknown-sound:" + std::string(soundName),
                    "no sound is named \"" + std::string(soundName) + "\"; playing nothing");
}

}  // namespace vantora
