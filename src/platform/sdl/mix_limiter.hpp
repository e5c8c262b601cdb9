// The peak limiter on SDL_mixer's mixed stream. Opened in float, SDL_mixer
// sums its channels without clamping them (SDL_MixAudioFormat clamps 16-bit
// sums at full scale, float sums only at the float range), so loud sounds
// that overlap keep all their headroom in the sum. This stage then brings
// the sum under the ceiling: it is the effect of SDL_mixer's post-mix
// channel, which runs on every buffer the mixer makes, after the channels
// are summed and before the post-mix hook and the device get the buffer.
#pragma once

#include "util/peak_limiter.hpp"

namespace vantora::platform {

class MixLimiter {
public:
    // For a mixer of float frames of `channels` channels at `rate`.
    MixLimiter(int rate, int channels) : limiter_(rate, channels) {}
    ~MixLimiter() { detach(); }
    MixLimiter(const MixLimiter&) = delete;
    MixLimiter& operator=(const MixLimiter&) = delete;

    // Puts the limiter on the open mixer's post-mix channel; false when
    // SDL_mixer refused it.
    bool attach();
    void detach();

    // What SDL_mixer calls with each buffer it has mixed, on the audio
    // thread: `stream` holds `length` bytes of float frames.
    static void effect(int channel, void* stream, int length, void* self);

    const PeakLimiter& limiter() const { return limiter_; }

private:
    PeakLimiter limiter_;
    bool attached_ = false;
};

}  // namespace vantora::platform
