/*
 * Recursive filters that turn a frequency in Hz into fixed coefficients once, then take one sample
 * per process() call. Each instance keeps its history in members, starting from zero, so a signal
 * must be fed in order and two signals need separate instances.
 */
#include "filters.hpp"

#include <cmath>

namespace cuesynth {

OnePoleLowPass::OnePoleLowPass(double cutoffHz)
    : a_(1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate)) {}

double OnePoleLowPass::process(double x) {
    y_ += a_ * (x - y_);
    return y_;
}

OnePoleHighPass::OnePoleHighPass(double cutoffHz)
    : a_(std::exp(-2.0 * kPi * cutoffHz / kSampleRate)) {}

double OnePoleHighPass::process(double x) {
    // A constant input cancels in x - x1_, leaving y_ to shrink by a_ each sample, so DC dies
    // away.
    y_ = a_ * (y_ + x - x1_);
    x1_ = x;
    return y_;
}

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowPass(double hz, double q) {
    const double w = 2.0 * kPi * hz / kSampleRate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::highPass(double hz, double q) {
    const double w = 2.0 * kPi * hz / kSampleRate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::bandPass(double hz, double q) {
    const double w = 2.0 * kPi * hz / kSampleRate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha};
}

double Biquad::process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older slots are filled first, or x1_ and y1_ would be overwritten before being passed
    // on.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

}  // namespace cuesynth
