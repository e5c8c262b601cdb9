// From the frame that asks for a sound to the mixer starting it, through the
// whole path: the app on the real SDL backend, a key press that plays the
// click, SDL_mixer, and SDL's disk audio driver writing what it would play to
// a file. Each request is timestamped as the app makes it; the onsets are
// found in the written file and placed in time by the mixer's own buffers
// (mixer_log.hpp). The mixer starts a sound at the first buffer it mixes
// after the request, so the wait is at most one buffer; the sound is heard
// after its own leading silence and the limiter's look-ahead on top of that.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_audio.hpp"
#include "sound/loudness.hpp"
#include "sound/mixer_log.hpp"
#include "support/app_on_sdl.hpp"
#include "support/figures.hpp"
#include "support/samples.hpp"
#include "support/temp_dir.hpp"

namespace vantora::bench {
namespace {

constexpr int kTrials = 40;
constexpr int kFramesBetweenTrials = 20;  // the click is over long before
constexpr double kMaxBufferFrames = 1024;

// Notes the moment of every request in front of the real audio.
class TimedAudio : public platform::Audio {
public:
    void play(std::string_view name, platform::SoundBus bus) override {
        requests.push_back(SDL_GetPerformanceCounter());
        inner->play(name, bus);
    }
    void setVolumes(const platform::Volumes& volumes) override { inner->setVolumes(volumes); }
    platform::Audio* inner = nullptr;
    std::vector<std::uint64_t> requests;
};

std::vector<float> readSamples(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// The first frame at or after `from` with a sample above the threshold; −1: none.
std::int64_t loudFrom(const std::vector<float>& samples, int channels, std::int64_t from) {
    for (std::size_t s = static_cast<std::size_t>(from * channels); s < samples.size(); ++s)
        if (isLoud(samples[s])) return static_cast<std::int64_t>(s) / channels;
    return -1;
}

// The first frame after `from` of `quietFrames` frames without a loud sample.
std::int64_t quietFrom(const std::vector<float>& samples, int channels, std::int64_t from,
                       std::int64_t quietFrames) {
    std::int64_t quiet = 0;
    for (std::size_t s = static_cast<std::size_t>(from * channels); s < samples.size(); ++s) {
        if (isLoud(samples[s]))
            quiet = 0;
        else if (++quiet >= quietFrames * channels)
            return static_cast<std::int64_t>(s) / channels;
    }
    return static_cast<std::int64_t>(samples.size()) / channels;
}

void BM_SoundOnset(benchmark::State& state) {
    TempDir dir;
    const std::string file = dir.path() + "/mixer.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    TimedAudio timed;  // outlives the app
    AppOnSdl::Options options;
    options.mute = false;
    options.services = [&timed](const platform::Services& base, platform::SdlBackend&) {
        timed.inner = &base.audio;
        return platform::Services{base.clock,  timed,        base.renderer, base.display,
                                  base.urls,   base.dialogs, base.device,   base.ini,
                                  base.random, base.log,     base.media,    base.files};
    };
    std::unique_ptr<AppOnSdl> app = std::make_unique<AppOnSdl>(options);
    if (app->backend().audio().silent()) {
        state.SkipWithError(("no disk audio: " + app->logged()).c_str());
        return;
    }
    app->stepUntil(ScreenId::rmMain);
    app->run(60);  // every sound decoded
    auto log = std::make_unique<MixerLog>();
    app->run(30);
    timed.requests.clear();

    std::vector<std::uint64_t> pressed;  // the request of each trial (the first of its frame)
    for (auto _ : state) {
        for (int trial = 0; trial < kTrials; ++trial) {
            const std::size_t before = timed.requests.size();
            AppOnSdl::tap(SDLK_r);  // the reset control: a click
            app->run(1);
            if (timed.requests.size() > before) pressed.push_back(timed.requests[before]);
            app->run(kFramesBetweenTrials);
        }
    }
    const int rate = log->rate(), channels = log->channels();
    const double ticksPerMilli = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000;
    const std::size_t buffersMixed = log->size();
    std::vector<MixerLog::Buffer> buffers;
    for (std::size_t i = 0; i < buffersMixed; ++i) buffers.push_back((*log)[i]);
    const std::int64_t firstLoudMixed = log->firstLoudFrame();
    log.reset();
    app.reset();  // closes the audio device: the file is whole

    const std::vector<float> samples = readSamples(file);
    const std::int64_t firstLoudWritten = loudFrom(samples, channels, 0);
    if (pressed.size() != static_cast<std::size_t>(kTrials) || firstLoudMixed < 0 ||
        firstLoudWritten < 0 || buffers.empty()) {
        state.SkipWithError("the clicks were not played");
        return;
    }
    // The file also holds the silent buffers mixed before the hook was set.
    const std::int64_t fileOffset = firstLoudWritten - firstLoudMixed;
    const std::int64_t bufferFrames = buffers.front().frames;
    std::vector<double> startWaits, heardWaits;
    std::int64_t at = 0;
    int misplaced = 0;
    for (std::uint64_t request : pressed) {
        const std::int64_t onset = loudFrom(samples, channels, at);
        if (onset < 0) break;
        at = quietFrom(samples, channels, onset, rate / 20);  // past this click
        const std::int64_t mixed = onset - fileOffset;
        const std::size_t buffer = static_cast<std::size_t>(mixed / bufferFrames);
        if (mixed < 0 || buffer >= buffers.size()) {
            ++misplaced;
            continue;
        }
        const MixerLog::Buffer& b = buffers[buffer];
        const double startMs =
            (static_cast<double>(b.mixedAt) - static_cast<double>(request)) / ticksPerMilli;
        if (startMs < 0) ++misplaced;  // mixed before it was asked for: a mapping error
        startWaits.push_back(startMs);
        heardWaits.push_back(startMs + 1000.0 * static_cast<double>(mixed - b.firstFrame) / rate);
    }
    state.counters["trials"] = static_cast<double>(startWaits.size());
    state.counters["misplaced"] = misplaced;
    state.counters["buffer_frames"] = static_cast<double>(bufferFrames);
    state.counters["buffer_ms"] = 1000.0 * static_cast<double>(bufferFrames) / rate;
    state.counters["rate"] = rate;
    state.counters["start_median_ms"] = percentile(startWaits, 0.5);
    state.counters["start_max_ms"] = maximum(startWaits);
    state.counters["heard_median_ms"] = percentile(heardWaits, 0.5);
    state.counters["heard_max_ms"] = maximum(heardWaits);
    if (misplaced > 0) state.SkipWithError("an onset could not be placed in the mixer's buffers");
}

BENCHMARK(BM_SoundOnset)->Iterations(1)->Unit(benchmark::kMillisecond);

std::vector<Figure> onsetFigures(const Results& results) {
    std::vector<Figure> figures;
    const std::string run = "BM_SoundOnset";
    const double* frames = counter(results, run, "buffer_frames");
    const double* bufferMs = counter(results, run, "buffer_ms");
    const double* startMax = counter(results, run, "start_max_ms");
    const double* startMedian = counter(results, run, "start_median_ms");
    if (!frames || !bufferMs || !startMax || !startMedian) return figures;
    figures.push_back({"mixer buffer", *frames, "the most allowed", kMaxBufferFrames, "frames",
                       Goal::RatioAtMost, 1.0});
    figures.push_back({"sound request to mixer start, slowest of the clicks", *startMax,
                       "one mixer buffer", *bufferMs, "ms", Goal::RatioAtMost, 1.0});
    figures.push_back({"sound request to mixer start, median", *startMedian, "one mixer buffer",
                       *bufferMs, "ms", Goal::RatioAtMost, 1.0});
    return figures;
}
const RegisterFigures registered(onsetFigures);

}  // namespace
}  // namespace vantora::bench
