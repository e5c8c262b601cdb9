/*
 * Checks a sound's name, picks its volume bus and passes it to the audio service, which also gets
 * the volumes as gains.
 */
#include "base/sounds.hpp"

#include <algorithm>

#include "util/log.hpp"

namespace vantora {

bool isKnownSound(std::span<const std::string> table, std::string_view soundName) {
    // The silent name passes even when the table does not list it, so playing it logs no warning.
    return soundName == kSilentSound ||
           std::find(table.begin(), table.end(), soundName) != table.end();
}

platform::SoundBus soundBus(const Context& ctx, std::string_view soundName) {
    const auto& voice = ctx.voiceSounds;
    return std::find(voice.begin(), voice.end(), soundName) != voice.end()
               ? platform::SoundBus::Voice
               : platform::SoundBus::Cues;
}

void applyVolumes(Context& ctx) {
    constexpr double kFull = 100;
    // 45 becomes 0.45; a stored 150 is held at 1.0 and a negative volume at 0.
    const auto gain = [](double volume) { return std::clamp(volume / kFull, 0.0, 1.0); };
    ctx.sv.audio.setVolumes(
        {gain(ctx.st.varMasterVolume), gain(ctx.st.varVoiceVolume), gain(ctx.st.varCuesVolume)});
}

void playSound(Context& ctx, std::string_view soundName) {
    if (isKnownSound(ctx.sounds, soundName)) {
        ctx.sv.audio.play(soundName, soundBus(ctx, soundName));
        return;
    }
    // The name is part of the key, so one unknown name does not silence the warning for another.
    ctx.sv.log.once(platform::LogLevel::Warning, "unknown-sound:" + std::string(soundName),
                    "no sound is named \"" + std::string(soundName) + "\"; playing nothing");
}

}  // namespace vantora
