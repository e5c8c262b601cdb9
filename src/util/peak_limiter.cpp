#include "util/peak_limiter.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace vantora::platform {

namespace {

// A released gain this close to the gain it returns to is there (−120 dB):
// an exponential never arrives by itself in floating point.
constexpr double kArrived = 1e-6;

}  // namespace

PeakLimiter::PeakLimiter(int sampleRate, int channels, const LimiterShape& shape)
    : channels_(std::max(1, channels)),
      ceiling_(static_cast<float>(std::pow(10.0, shape.ceilingDb / 20.0))),
      lookAhead_(std::max<std::size_t>(
          1, static_cast<std::size_t>(std::lround(shape.lookAheadMs * sampleRate / 1000.0)))),
      window_(lookAhead_ + 1),
      releaseKeep_(std::exp(-1000.0 / (shape.releaseMs * sampleRate))),
      delayed_(lookAhead_ * static_cast<std::size_t>(channels_), 0.0f),
      lowMask_(std::bit_ceil(window_) - 1),
      lowGain_(lowMask_ + 1),
      lowFrame_(lowMask_ + 1),
      ramp_(window_, 1.0),
      rampSum_(static_cast<double>(window_)) {}

float PeakLimiter::lowestWanted(float wanted) {
    // The oldest leaves once its frame has been played.
    if (lowCount_ > 0 && frame_ - lowFrame_[lowFirst_] >= window_) {
        lowFirst_ = (lowFirst_ + 1) & lowMask_;
        --lowCount_;
    }
    // Gains not lower than the new one can never be the lowest again.
    while (lowCount_ > 0 && lowGain_[(lowFirst_ + lowCount_ - 1) & lowMask_] >= wanted) --lowCount_;
    const std::size_t back = (lowFirst_ + lowCount_) & lowMask_;
    lowGain_[back] = wanted;
    lowFrame_[back] = frame_;
    ++lowCount_;
    return lowGain_[lowFirst_];
}

float PeakLimiter::smoothed(double released) {
    rampSum_ += released - ramp_[rampAt_];
    ramp_[rampAt_] = released;
    if (++rampAt_ == window_) {
        // Summed afresh once a window, so rounding never builds up.
        rampAt_ = 0;
        rampSum_ = std::accumulate(ramp_.begin(), ramp_.end(), 0.0);
    }
    return static_cast<float>(rampSum_ / static_cast<double>(window_));
}

void PeakLimiter::process(float* samples, std::size_t frames) {
    const auto channels = static_cast<std::size_t>(channels_);
    for (std::size_t f = 0; f < frames; ++f, ++frame_) {
        float* frame = samples + f * channels;
        float peak = 0;
        for (std::size_t c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c]));
        const float wanted = peak > ceiling_ ? ceiling_ / peak : 1.0f;

        // Down at once (the ramp after it makes that smooth), back up slowly.
        const double lowest = lowestWanted(wanted);
        if (lowest <= released_ || lowest - released_ <= kArrived)
            released_ = lowest;
        else
            released_ = lowest - (lowest - released_) * releaseKeep_;
        // Each released gain of the window is at most the gain the frame
        // now played wants, so their mean is too.
        gain_ = smoothed(released_);

        float* late = delayed_.data() + delayAt_ * channels;
        for (std::size_t c = 0; c < channels; ++c) {
            const float out = late[c] * gain_;
            late[c] = frame[c];
            // Only rounding can put a sample past the ceiling here.
            frame[c] = std::clamp(out, -ceiling_, ceiling_);
        }
        if (++delayAt_ == lookAhead_) delayAt_ = 0;
    }
}

}  // namespace vantora::platform
