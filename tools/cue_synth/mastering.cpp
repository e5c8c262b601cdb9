#include "mastering.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "envelope.hpp"
#include "filters.hpp"

namespace cuesynth {
namespace {

constexpr double kSilence = 1e-3;         // -60 dB under the peak: inaudible, trimmed
constexpr double kEndFade = 0.008;        // seconds faded at the end
constexpr std::size_t kLookAhead = 64;    // samples, about 1.5 ms
constexpr double kLimiterRelease = 0.04;  // seconds

void trimSilence(Signal& s) {
    const double threshold = kSilence * std::max(peakOf(s), 1e-12);
    auto loud = [threshold](double x) { return std::abs(x) > threshold; };
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    s.erase(last, s.end());
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), loud));
}

// The lowest of `values` over [i - radius, i + radius] for every i.
std::vector<double> slidingMinimum(const std::vector<double>& values, std::size_t radius) {
    std::vector<double> out(values.size());
    std::deque<std::size_t> window;  // indices with increasing values
    const std::size_t n = values.size();
    for (std::size_t i = 0; i < n + radius; ++i) {
        if (i < n) {
            while (!window.empty() && values[window.back()] >= values[i]) window.pop_back();
            window.push_back(i);
        }
        if (i < radius) continue;
        const std::size_t centre = i - radius;
        while (window.front() + radius < centre) window.pop_front();
        out[centre] = values[window.front()];
    }
    return out;
}

// A box average over `width` samples centred on each one, from running sums.
std::vector<double> boxAverage(const std::vector<double>& values, std::size_t width) {
    std::vector<double> sums(values.size() + 1, 0.0);
    for (std::size_t i = 0; i < values.size(); ++i) sums[i + 1] = sums[i] + values[i];
    std::vector<double> out(values.size());
    const std::size_t half = width / 2;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t from = i >= half ? i - half : 0;
        const std::size_t to = std::min(values.size(), i + half + 1);
        out[i] = (sums[to] - sums[from]) / static_cast<double>(to - from);
    }
    return out;
}

Signal applyGain(Signal s, double gain) {
    scale(s, gain);
    return s;
}

// The drive (dB above peak-normalised) that brings the RMS up to `rms`, found
// by bisection: pushing harder into the limiter only ever raises the RMS.
double driveFor(const Signal& normalised, double ceiling, double rms, double maxDriveDb) {
    if (rmsOf(normalised) >= rms) return 0.0;
    double low = 0.0, high = maxDriveDb;
    if (rmsOf(limitPeaks(applyGain(normalised, dbToGain(high)), ceiling)) <= rms) return high;
    for (int i = 0; i < 30; ++i) {
        const double mid = 0.5 * (low + high);
        const double got = rmsOf(limitPeaks(applyGain(normalised, dbToGain(mid)), ceiling));
        (got < rms ? low : high) = mid;
    }
    return high;
}

}  // namespace

Signal limitPeaks(const Signal& in, double ceiling) {
    std::vector<double> wanted(in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
        wanted[i] = std::min(1.0, ceiling / std::max(std::abs(in[i]), 1e-12));
    // Every gain in the box around a sample is a minimum over a window that
    // contains that sample, so the average never exceeds what it wanted.
    std::vector<double> gain = boxAverage(slidingMinimum(wanted, kLookAhead), kLookAhead);
    const double recover = 1.0 - std::exp(-1.0 / (kLimiterRelease * kSampleRate));
    double held = 1.0;
    Signal out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        held = std::min(gain[i], held + (1.0 - held) * recover);
        out[i] = in[i] * held;
    }
    return out;
}

// How far to move a peak-normalised sound, in dB: up into the limiter for a
// sparse one, down for a dense one, not at all for one already in range.
double levelChange(const Signal& normalised, const MasteringTarget& target, double ceiling) {
    if (!target.matchLoudness) return 0.0;
    const double rms = rmsOf(normalised);
    if (rms > dbToGain(target.loudestRmsDb)) return target.loudestRmsDb - gainToDb(rms);
    return driveFor(normalised, ceiling, dbToGain(target.quietestRmsDb), target.maxDriveDb);
}

MasteringResult master(Signal raw, const MasteringTarget& target) {
    applyFilter(raw, OnePoleHighPass(12.0));
    trimSilence(raw);
    const double ceiling = dbToGain(target.ceilingDb);
    Signal normalised = applyGain(raw, ceiling / std::max(peakOf(raw), 1e-12));
    const double change = levelChange(normalised, target, ceiling);
    Signal out = applyGain(std::move(normalised), dbToGain(change));
    if (change > 0) {
        out = limitPeaks(out, ceiling);
        // What the limiter left just under the ceiling goes back up to it.
        scale(out, ceiling / std::max(peakOf(out), 1e-12));
    }
    fadeOut(out, kEndFade);
    return {std::move(out), change};
}

}  // namespace cuesynth
