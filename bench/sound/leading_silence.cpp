// The leading silence of every sound the app ships: decoded as the app
// decodes them (SDL_mixer in the app's format), the time before the first
// sample above −40 dBFS. A call or cue sounds on the frame it is due only
// if its clip starts at once.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sdl/sdl_audio.hpp"
#include "sound/loudness.hpp"
#include "support/figures.hpp"

namespace vantora::bench {
namespace {

using platform::SdlAudio;

constexpr double kMostLeadingSilenceMs = 10;

// SDL_mixer has already converted the clip to the mixer's format, so abuf is read as interleaved
// floats and alen, in bytes, is divided by their size. The index of the first loud sample, divided
// by the channels, gives its frame: in stereo, sample 7 lies in frame 3, so three frames count as
// silence.
double leadingSilenceMs(const Mix_Chunk& chunk, int channels) {
    const auto* samples = reinterpret_cast<const float*>(chunk.abuf);
    const std::size_t count = chunk.alen / sizeof(float);
    const double frameMs = 1000.0 / SdlAudio::kRate;
    for (std::size_t s = 0; s < count; ++s)
        if (isLoud(samples[s]))
            return frameMs * static_cast<double>(s / static_cast<std::size_t>(channels));
    // A clip without a loud sample counts as silent for its whole length; an empty one gives 0.
    return frameMs * static_cast<double>(count / static_cast<std::size_t>(channels));
}

void BM_LeadingSilence(benchmark::State& state) {
    // Set before the audio subsystem starts, which is when SDL picks its driver; the dummy one
    // needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(SdlAudio::kRate, SdlAudio::kFormat, SdlAudio::kOutputChannels,
                      SdlAudio::kBufferFrames) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with another channel count than was asked for, and the clips are
    // converted to what it opened with.
    Mix_QuerySpec(&rate, &format, &channels);
    double worst = 0;
    std::string worstName;
    int clips = 0;
    for (auto _ : state) {
        const auto dir = std::filesystem::path(VANTORA_ASSET_DIR) / "sounds";
        for (const auto& item : std::filesystem::directory_iterator(dir)) {
            Mix_Chunk* chunk = Mix_LoadWAV(item.path().string().c_str());
            // A file that does not load as a sound is skipped and not counted.
            if (chunk == nullptr) continue;
            ++clips;
            const double ms = leadingSilenceMs(*chunk, channels);
            if (ms > worst) worst = ms, worstName = item.path().stem().string();
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state.counters["clips"] = clips;
    state.counters["worst_ms"] = worst;
    state.SetLabel("worst: " + worstName);
}

// One iteration, because clips adds up over iterations: a second pass would double the count shown
// in the figure.
BENCHMARK(BM_LeadingSilence)->Iterations(1)->Unit(benchmark::kMillisecond);

std::vector<Figure> silenceFigures(const Results& results) {
    const double* worst = counter(results, "BM_LeadingSilence", "worst_ms");
    const double* clips = counter(results, "BM_LeadingSilence", "clips");
    // Without both counters there is no figure.
    if (!worst || !clips) return {};
    return {{"leading silence, worst of the " + std::to_string(static_cast<int>(*clips)) +
                 " sound clips",
             *worst, "the most allowed", kMostLeadingSilenceMs, "ms", Goal::RatioAtMost, 1.0}};
}
const RegisterFigures registered(silenceFigures);

}  // namespace
}  // namespace vantora::bench
