// A look-ahead peak limiter for a mixed stream of interleaved float frames
// (full scale is ±1). No sample comes out above the ceiling, and a stream
// that stays under the ceiling comes out exactly as it went in, only later
// by the look-ahead. The gain needed by each frame is known a look-ahead
// before the frame is played, so the gain falls towards it in a straight
// ramp instead of jumping; once the loud part has passed, the gain returns
// to 1 on an exponential release. All channels share one gain, so the
// stereo image stays where it is.
//
// Backend-independent: any backend puts it on its mixed stream. process()
// allocates nothing and takes no lock, so it can run in an audio callback;
// every buffer is sized when the limiter is made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantora::platform {

struct LimiterShape {
    double ceilingDb = -0.3;   // the highest sample that comes out, dBFS
    double lookAheadMs = 2.0;  // the delay the stream gets, and the attack ramp
    double releaseMs = 100.0;  // time constant of the gain's way back to 1
};

class PeakLimiter {
public:
    PeakLimiter(int sampleRate, int channels, const LimiterShape& shape);
    PeakLimiter(int sampleRate, int channels) : PeakLimiter(sampleRate, channels, LimiterShape{}) {}

    // Limits `frames` interleaved frames in place.
    void process(float* samples, std::size_t frames);

    int channels() const { return channels_; }
    float ceiling() const { return ceiling_; }
    // How many frames later a sample comes out than it went in.
    std::size_t latencyFrames() const { return lookAhead_; }
    // The gain applied to the last frame that came out.
    float gain() const { return gain_; }

private:
    // The lowest gain wanted over the look-ahead window, the newest frame's
    // included: a ring (of a power of two, for cheap wrapping) of ascending
    // gains, each with the frame it came from.
    float lowestWanted(float wanted);
    // The released gain averaged over the window: the straight ramp.
    float smoothed(double released);

    int channels_;
    float ceiling_;
    std::size_t lookAhead_;
    std::size_t window_;  // the look-ahead and the frame being played
    double releaseKeep_;  // how much of the way back is still left after a frame

    std::vector<float> delayed_;  // lookAhead_ frames
    std::size_t delayAt_ = 0;

    std::size_t lowMask_;
    std::vector<float> lowGain_;
    std::vector<std::uint64_t> lowFrame_;
    std::size_t lowFirst_ = 0;
    std::size_t lowCount_ = 0;
    std::uint64_t frame_ = 0;

    // In double: a float step towards 1 would round to nothing long before
    // it got there.
    double released_ = 1;
    std::vector<double> ramp_;  // the released gains of the window
    std::size_t rampAt_ = 0;
    double rampSum_;

    float gain_ = 1;
};

}  // namespace vantora::platform
