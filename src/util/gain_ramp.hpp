// A gain on a stream of interleaved float frames that glides to a new value
// over one buffer instead of jumping to it: a volume turned while a sound
// plays changes it smoothly, without the click a step of the gain would
// make. Any backend puts one on each stream it turns up or down. process()
// allocates nothing and takes no lock, so it can run in an audio callback.
#pragma once

#include <cstddef>

namespace vantora::platform {

class GainRamp {
public:
    explicit GainRamp(float gain = 1) : gain_(gain) {}

    // Multiplies `frames` frames of `channels` samples in place by a gain
    // that goes in a straight line from the last one to `target`, reaching
    // it on the last frame. At a gain of 1 that stays 1 the samples are
    // left as they are.
    void process(float* samples, std::size_t frames, int channels, float target);
    // Starts at `gain` with no glide: a sound that begins plays at once at
    // its level.
    void jumpTo(float gain) { gain_ = gain; }
    float gain() const { return gain_; }

private:
    float gain_;
};

}  // namespace vantora::platform
