/*
 * Fills the log on the audio thread and hands it to readers through two atomics. An entry is
 * written before the release store of the count, so a reader that loads size() first finds
 * complete entries below it.
 */
#include "sound/mixer_log.hpp"

#include <SDL_mixer.h>

#include "sound/loudness.hpp"

namespace vantora::bench {

MixerLog::MixerLog() {
    Uint16 format = 0;
    // Read before the hook is set, since note() divides by channels_.
    Mix_QuerySpec(&rate_, &format, &channels_);
    Mix_SetPostMix(&MixerLog::hook, this);
}

MixerLog::~MixerLog() { Mix_SetPostMix(nullptr, nullptr); }

void MixerLog::hook(void* self, Uint8* stream, int length) {
    static_cast<MixerLog*>(self)->note(reinterpret_cast<const float*>(stream),
                                       length / static_cast<int>(sizeof(float)));
}

void MixerLog::note(const float* samples, int count) {
    const std::size_t i = count_.load(std::memory_order_relaxed);
    const std::int64_t frames = count / channels_;
    // Once the log is full, entries stop but frames_ still advances, keeping firstLoud_ a true
    // stream position.
    if (i < kCapacity) buffers_[i] = {SDL_GetPerformanceCounter(), frames_, frames};
    if (firstLoud_.load(std::memory_order_relaxed) < 0) {
        for (int s = 0; s < count; ++s) {
            if (isLoud(samples[s])) {
                firstLoud_.store(frames_ + s / channels_, std::memory_order_release);
                break;
            }
        }
    }
    frames_ += frames;
    if (i < kCapacity) count_.store(i + 1, std::memory_order_release);
}

}  // namespace vantora::bench
