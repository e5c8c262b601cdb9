// Measuring a loop that runs at 60 frames a second: the CPU time of the
// whole process (user and system, every thread) per frame, over segments of
// frames, and the median segment.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/process_stats.hpp"

namespace vantora::bench {

inline constexpr std::uint64_t kFramesPerSegment = 180;  // 3 s
inline constexpr int kSegments = 5;

// The CPU per frame of segments of several loops, by name.
class Segments {
public:
    // Runs one segment through `runFrames(kFramesPerSegment)`.
    template <class RunFrames>
    void measure(const std::string& name, RunFrames runFrames) {
        const double cpu0 = processCpuSeconds();
        runFrames(kFramesPerSegment);
        cpuPerFrame_[name].push_back((processCpuSeconds() - cpu0) * 1000 /
                                     static_cast<double>(kFramesPerSegment));
    }
    // Counters "<name>cpu_ms_per_frame" (the median segment) and "..._max".
    void report(benchmark::State& state) const {
        for (const auto& [name, samples] : cpuPerFrame_) {
            std::vector<double> sorted = samples;
            std::sort(sorted.begin(), sorted.end());
            state.counters[name + "cpu_ms_per_frame"] = sorted[sorted.size() / 2];
            state.counters[name + "cpu_ms_per_frame_max"] = sorted.back();
        }
    }

private:
    std::map<std::string, std::vector<double>> cpuPerFrame_;
};

}  // namespace vantora::bench
