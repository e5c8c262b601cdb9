// SDL_mixer opened as the app opens it (SdlAudio's rate, float format,
// channels and buffer), for the tests that look at the app's sounds the way
// the app mixes them, and those sounds decoded by it; and what the tests of
// SdlAudio on a device capture of its stream.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_audio.hpp"
#include "sdl/sdl_test_support.hpp"

namespace vantora::sdltest {

inline std::filesystem::path soundFile(const std::string& name, const char* extension = ".ogg") {
    return std::filesystem::path(VANTORA_ASSET_DIR) / "sounds" / (name + extension);
}

// Opens the mixer on SDL's dummy driver (unless the environment names
// another); it must get the app's rate and format. `channels` is what it got.
inline ::testing::AssertionResult openAppMixer(int& channels) {
    using platform::SdlAudio;
    useDummyDrivers();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return ::testing::AssertionFailure() << SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(SdlAudio::kRate, SdlAudio::kFormat, SdlAudio::kOutputChannels,
                      SdlAudio::kBufferFrames) != 0)
        return ::testing::AssertionFailure() << Mix_GetError();
    int rate = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate != SdlAudio::kRate ||
        format != SdlAudio::kFormat)
        return ::testing::AssertionFailure() << "mixer opened at " << rate << " Hz, format "
                                             << format << ", " << channels << " channels";
    return ::testing::AssertionSuccess();
}

inline void closeAppMixer() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The sound's interleaved frames as the open mixer holds them; empty when
// the file does not load.
inline std::vector<float> decodeSound(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) return {};
    std::vector<float> samples(chunk->alen / sizeof(float));
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    return samples;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The stream the device is given, from SDL_mixer's post-mix hook, which
// runs after the limiter: the first `samples` samples after it is set.
class StreamCapture {
public:
    explicit StreamCapture(std::size_t samples) : samples_(samples) {
        Mix_SetPostMix(&StreamCapture::hook, this);
    }
    ~StreamCapture() { Mix_SetPostMix(nullptr, nullptr); }
    StreamCapture(const StreamCapture&) = delete;
    StreamCapture& operator=(const StreamCapture&) = delete;

    bool full() const { return filled() == samples_.size(); }
    // How many samples it holds so far.
    std::size_t filled() const { return filled_.load(std::memory_order_acquire); }
    const std::vector<float>& samples() const { return samples_; }

private:
    static void hook(void* self, Uint8* stream, int length) {
        auto& capture = *static_cast<StreamCapture*>(self);
        const std::size_t at = capture.filled_.load(std::memory_order_relaxed);
        const std::size_t n = std::min(capture.samples_.size() - at,
                                       static_cast<std::size_t>(length) / sizeof(float));
        std::memcpy(capture.samples_.data() + at, stream, n * sizeof(float));
        capture.filled_.store(at + n, std::memory_order_release);
    }

    std::vector<float> samples_;
    std::atomic<std::size_t> filled_{0};
};

}  // namespace vantora::sdltest
