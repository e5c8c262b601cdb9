// SDL_mixer opened as the app opens it (SdlAudio's rate, float format,
// channels and buffer), for the tests that look at the app's sounds the way
// the app mixes them, and those sounds decoded by it.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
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

}  // namespace vantora::sdltest
