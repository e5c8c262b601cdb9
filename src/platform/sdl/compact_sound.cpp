/*
 * Packs float samples into 16-bit ones when that loses nothing, and unpacks them again.
 * compactSound() first looks whether one channel can stand for all, then converts sample by sample
 * and gives up at the first that does not fit; expanded() repeats each kept sample to fill the
 * output channels.
 */
#include "platform/sdl/compact_sound.hpp"

#include <cmath>

namespace vantora::platform {
namespace {

constexpr float kFullScale = 32768.0f;

// The 16-bit value `sample` is exactly (as SDL turns 16-bit samples into
// float: k / 32768), if there is one.
std::optional<std::int16_t> sixteenBit(float sample) {
    const float scaled = sample * kFullScale;  // exact: a power of two
    // 0.5 becomes 16384 and is kept; 1.0 becomes 32768, one past the 16-bit range, and is refused.
    // The range test is negated so that NaN, which fails every comparison, is refused too.
    if (!(scaled >= -kFullScale && scaled < kFullScale) || scaled != std::nearbyint(scaled))
        return std::nullopt;
    return static_cast<std::int16_t>(scaled);
}

bool everyChannelAlike(std::span<const float> interleaved, int channels) {
    for (std::size_t frame = 0; frame + channels <= interleaved.size(); frame += channels) {
        for (int c = 1; c < channels; ++c)
            if (interleaved[frame + c] != interleaved[frame]) return false;
    }
    // An empty sound counts as alike and is kept as one channel without samples.
    return true;
}

}  // namespace

std::optional<CompactSound> compactSound(std::span<const float> interleaved, int channels) {
    if (channels <= 0 || interleaved.size() % static_cast<std::size_t>(channels) != 0)
        return std::nullopt;
    CompactSound sound;
    sound.outputChannels = channels;
    sound.channels = everyChannelAlike(interleaved, channels) ? 1 : channels;
    // Stereo with equal channels gives 2 / 1 = 2, so only the first sample of each frame is read;
    // with differing channels the step is 1.
    const std::size_t step = static_cast<std::size_t>(channels / sound.channels);
    sound.samples.reserve(interleaved.size() / step);
    for (std::size_t at = 0; at < interleaved.size(); at += step) {
        const std::optional<std::int16_t> sample = sixteenBit(interleaved[at]);
        if (!sample) return std::nullopt;
        sound.samples.push_back(*sample);
    }
    return sound;
}

std::vector<float> expanded(const CompactSound& sound) {
    std::vector<float> out;
    // The inverse of the step in compactSound(); a default-made sound has 0 channels, and the test
    // avoids dividing by it.
    const int copies = sound.channels > 0 ? sound.outputChannels / sound.channels : 0;
    out.reserve(sound.samples.size() * static_cast<std::size_t>(copies));
    for (const std::int16_t sample : sound.samples)
        out.insert(out.end(), static_cast<std::size_t>(copies), sample / kFullScale);
    return out;
}

}  // namespace vantora::platform
