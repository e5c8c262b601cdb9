#include "platform/sdl/played_chunks.hpp"

#include <utility>

namespace vantora::platform {

PlayedChunks::PlayedChunks(int channels) : channels_(static_cast<std::size_t>(channels)) {}

PlayedChunks::~PlayedChunks() {
    release(next_);
    for (Copy& copy : channels_) release(copy);
}

// Mix_FreeChunk stops every channel that plays the chunk, under the audio
// device's lock, so once it returns the mixer reads the samples no more.
void PlayedChunks::release(Copy& copy) {
    if (copy.chunk != nullptr) Mix_FreeChunk(copy.chunk);
    copy.chunk = nullptr;
    std::vector<float>().swap(copy.samples);
}

Mix_Chunk* PlayedChunks::expand(const CompactSound& sound) {
    release(next_);
    next_.samples = expanded(sound);
    next_.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(next_.samples.data()),
                                    static_cast<Uint32>(next_.samples.size() * sizeof(float)));
    if (next_.chunk == nullptr) release(next_);
    return next_.chunk;
}

void PlayedChunks::started(int channel, Mix_Chunk* chunk) {
    const bool made = chunk != nullptr && chunk == next_.chunk;
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels_.size()) {
        if (made) release(next_);
        return;
    }
    Copy& held = channels_[static_cast<std::size_t>(channel)];
    // The channel plays `chunk` now: what it held before is no longer read.
    release(held);
    if (made) held = std::exchange(next_, Copy{});
}

void PlayedChunks::releaseFinished() {
    for (std::size_t c = 0; c < channels_.size(); ++c) {
        if (channels_[c].chunk != nullptr && Mix_Playing(static_cast<int>(c)) == 0)
            release(channels_[c]);
    }
}

int PlayedChunks::held() const {
    int n = 0;
    for (const Copy& copy : channels_) n += copy.chunk != nullptr;
    return n;
}

}  // namespace vantora::platform
