// The filters the instruments shape noise and tone with: a one-pole pair for
// gentle slopes and a biquad (the usual audio-cookbook forms) for resonances.
#pragma once

#include "signal.hpp"

namespace cuesynth {

class OnePoleLowPass {
public:
    explicit OnePoleLowPass(double cutoffHz);
    double process(double x);

private:
    double a_;
    double y_ = 0;
};

class OnePoleHighPass {
public:
    explicit OnePoleHighPass(double cutoffHz);
    double process(double x);

private:
    double a_;
    double x1_ = 0;
    double y_ = 0;
};

class Biquad {
public:
    static Biquad lowPass(double hz, double q);
    static Biquad highPass(double hz, double q);
    // Unity gain at the centre frequency.
    static Biquad bandPass(double hz, double q);

    double process(double x);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Runs a filter over a whole signal in place.
template <typename Filter>
void applyFilter(Signal& signal, Filter filter) {
    for (double& s : signal) s = filter.process(s);
}

}  // namespace cuesynth
