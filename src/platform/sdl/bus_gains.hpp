// The app's volumes on SDL_mixer: each channel's sound passes a gain of its
// bus (the master volume times the voice's or the cues' volume) before the
// channels are summed, so the mix the limiter (mix_limiter.hpp) gets is
// already turned down. The gain is an effect of the channel, which SDL_mixer
// runs on the channel's part of every buffer; it glides to a new volume over
// one buffer (gain_ramp.hpp). SDL_mixer drops a channel's effects when its
// sound ends or is halted, so each sound's start puts the effect on again.
#pragma once

#include <atomic>
#include <vector>

#include "platform/services.hpp"
#include "util/gain_ramp.hpp"

namespace vantora::platform {

class BusGains {
public:
    // For a mixer of `channels` channels of float frames of `width` samples.
    BusGains(int channels, int width);
    BusGains(const BusGains&) = delete;
    BusGains& operator=(const BusGains&) = delete;

    // What the next buffer plays at; any thread.
    void set(const Volumes& volumes);
    // Puts the bus's gain on a channel that plays nothing, at the level it
    // has now; then the sound may start there. False when SDL_mixer refused.
    bool attach(int channel, SoundBus bus);

    // What SDL_mixer calls with one channel's part of a buffer, on the audio
    // thread: `stream` holds `length` bytes of float frames.
    static void effect(int channel, void* stream, int length, void* self);

private:
    struct Channel {
        BusGains* owner = nullptr;
        SoundBus bus = SoundBus::Cues;
        GainRamp ramp;
    };
    float target(SoundBus bus) const;

    int width_;
    std::atomic<float> voice_{1};
    std::atomic<float> cues_{1};
    std::vector<Channel> channels_;
};

}  // namespace vantora::platform
