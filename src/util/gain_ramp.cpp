/*
 * Scales interleaved samples in place and keeps the gain it reached, so the next buffer's glide
 * starts there.
 */
#include "util/gain_ramp.hpp"

namespace vantora::platform {

void GainRamp::process(float* samples, std::size_t frames, int channels, float target) {
    const auto width = static_cast<std::size_t>(channels);
    if (gain_ == target) {
        if (target == 1.0f) return;
        for (std::size_t i = 0; i < frames * width; ++i) samples[i] *= target;
        return;
    }
    const float from = gain_;
    const float step = frames > 0 ? (target - from) / static_cast<float>(frames) : 0.0f;
    for (std::size_t f = 0; f < frames; ++f) {
        // Taking `target` itself on the last frame avoids rounding error. Over 4 frames from 0 to
        // 1 the gains are 0.25, 0.5, 0.75, 1.
        const float gain = f + 1 == frames ? target : from + step * static_cast<float>(f + 1);
        for (std::size_t c = 0; c < width; ++c) samples[f * width + c] *= gain;
    }
    if (frames > 0) gain_ = target;
}

}  // namespace vantora::platform
