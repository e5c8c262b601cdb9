// What the mixer produced, buffer by buffer, noted from SDL_mixer's post-mix
// hook on the audio thread (the app's mixer, in float): when each buffer was mixed (performance
// counter), where it starts in the stream, and the first sample of the whole stream that is heard
// (loudness.hpp). The disk audio driver's file drifts against real time, so the file is placed in
// time by these buffers, not by its own length.
#pragma once

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstdint>

namespace vantora::bench {

class MixerLog {
public:
    struct Buffer {
        std::uint64_t mixedAt = 0;    // performance counter ticks
        std::int64_t firstFrame = 0;  // in the stream since the hook was set
        std::int64_t frames = 0;
    };
    static constexpr std::size_t kCapacity = 1 << 16;

    // Sets the hook on the open mixer; clears it when destroyed.
    MixerLog();
    ~MixerLog();
    MixerLog(const MixerLog&) = delete;
    MixerLog& operator=(const MixerLog&) = delete;

    std::size_t size() const { return count_.load(std::memory_order_acquire); }
    const Buffer& operator[](std::size_t i) const { return buffers_[i]; }
    // The first frame of the stream with a loud sample; −1: none yet.
    std::int64_t firstLoudFrame() const { return firstLoud_.load(std::memory_order_acquire); }
    int channels() const { return channels_; }
    int rate() const { return rate_; }

private:
    static void hook(void* self, Uint8* stream, int length);
    void note(const float* samples, int count);

    int channels_ = 2;
    int rate_ = 44100;
    std::int64_t frames_ = 0;  // the audio thread's own
    std::atomic<std::size_t> count_{0};
    std::atomic<std::int64_t> firstLoud_{-1};
    std::array<Buffer, kCapacity> buffers_{};
};

}  // namespace vantora::bench
