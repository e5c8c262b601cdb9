// What the limiter on the mixed stream costs the audio callback: one buffer
// of the app's mixer (512 stereo frames) against the time that buffer plays
// for, which is all the time the callback has. The buffers are of a mix
// that keeps the limiter busy (two full-scale tones, peaks near twice full
// scale) and of silence, which it passes through most of the time.
// Beside it, the gain stage before the sum, the volumes: one gain on each
// playing channel's part of the buffer, for four sounds at once (the most
// the overlap tests put together), each gliding to a new volume every
// buffer (a volume being turned) or held at one below 1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/sdl/sdl_audio.hpp"
#include "support/figures.hpp"
#include "util/gain_ramp.hpp"
#include "util/peak_limiter.hpp"

namespace vantora::bench {
namespace {

using platform::SdlAudio;

constexpr double kMostOfTheBuffer = 0.01;
constexpr std::size_t kSourceBuffers = 64;  // the signal repeats after ~0.75 s

enum Signal { kOverload, kSilence };

std::vector<float> source(Signal signal) {
    constexpr std::size_t channels = SdlAudio::kOutputChannels;
    std::vector<float> samples(kSourceBuffers * SdlAudio::kBufferFrames * channels, 0.0f);
    if (signal == kSilence) return samples;
    for (std::size_t f = 0; f < samples.size() / channels; ++f) {
        const double t = static_cast<double>(f) / SdlAudio::kRate;
        const auto s = static_cast<float>(std::sin(2 * std::numbers::pi * 440 * t) +
                                          std::sin(2 * std::numbers::pi * 587 * t));
        for (std::size_t c = 0; c < channels; ++c) samples[f * channels + c] = s;
    }
    return samples;
}

void BM_LimiterBuffer(benchmark::State& state, Signal signal) {
    const std::vector<float> in = source(signal);
    platform::PeakLimiter limiter(SdlAudio::kRate, SdlAudio::kOutputChannels);
    const std::size_t bufferSamples = SdlAudio::kBufferFrames * SdlAudio::kOutputChannels;
    std::vector<float> buffer(bufferSamples);
    std::size_t at = 0;
    for (auto _ : state) {
        // As the mixer hands it over: a fresh buffer of the stream each time.
        std::copy_n(in.begin() + static_cast<std::ptrdiff_t>(at), bufferSamples, buffer.begin());
        limiter.process(buffer.data(), SdlAudio::kBufferFrames);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
        at = (at + bufferSamples) % in.size();
    }
    state.counters["us_per_buffer"] =
        benchmark::Counter(1e-6 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["gain_at_end"] = limiter.gain();
}

BENCHMARK_CAPTURE(BM_LimiterBuffer, overload, kOverload)->Repetitions(5);
BENCHMARK_CAPTURE(BM_LimiterBuffer, silence, kSilence)->Repetitions(5);

constexpr std::size_t kPlaying = 4;

enum Turning { kGliding, kHeld };

void BM_GainStageBuffer(benchmark::State& state, Turning turning) {
    const std::vector<float> in = source(kOverload);
    const std::size_t bufferSamples = SdlAudio::kBufferFrames * SdlAudio::kOutputChannels;
    std::vector<std::vector<float>> parts(kPlaying, std::vector<float>(bufferSamples));
    std::vector<platform::GainRamp> gains(kPlaying, platform::GainRamp(0.5f));
    std::size_t at = 0;
    bool up = false;
    for (auto _ : state) {
        const float target = turning == kHeld ? 0.5f : (up ? 0.55f : 0.5f);
        up = !up;
        for (std::size_t c = 0; c < kPlaying; ++c) {
            // SDL_mixer copies each channel's part before its effects.
            std::copy_n(in.begin() + static_cast<std::ptrdiff_t>(at), bufferSamples,
                        parts[c].begin());
            gains[c].process(parts[c].data(), SdlAudio::kBufferFrames, SdlAudio::kOutputChannels,
                             target);
            benchmark::DoNotOptimize(parts[c].data());
        }
        benchmark::ClobberMemory();
        at = (at + bufferSamples) % in.size();
    }
    state.counters["us_per_buffer"] =
        benchmark::Counter(1e-6 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_GainStageBuffer, gliding, kGliding)->Repetitions(5);
BENCHMARK_CAPTURE(BM_GainStageBuffer, held, kHeld)->Repetitions(5);

std::vector<Figure> limiterFigures(const Results& results) {
    std::vector<Figure> figures;
    const double bufferUs = 1e6 * SdlAudio::kBufferFrames / SdlAudio::kRate;
    const struct {
        const char* run;
        const char* what;
    } runs[] = {
        {"BM_LimiterBuffer/overload",
         "peak limiter, one 512-frame stereo buffer of a loud overlap"},
        {"BM_LimiterBuffer/silence", "peak limiter, one 512-frame stereo buffer of silence"},
        {"BM_GainStageBuffer/gliding",
         "volume gains, one buffer of four sounds, each gliding to a new volume"},
        {"BM_GainStageBuffer/held", "volume gains, one buffer of four sounds at a held volume"}};
    for (const auto& r : runs) {
        const double* us = counter(results, r.run, "us_per_buffer");
        if (!us) continue;
        figures.push_back({r.what, *us, "the buffer's playing time", bufferUs, "us",
                           Goal::RatioAtMost, kMostOfTheBuffer});
    }
    return figures;
}
const RegisterFigures registered(limiterFigures);

}  // namespace
}  // namespace vantora::bench
