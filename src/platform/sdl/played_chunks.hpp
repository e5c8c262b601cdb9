// The copies in the mixer's format that playing a compact sound makes
// (compact_sound.hpp): one for each channel at most, freed once its channel
// has finished with it or plays something else. Mix_* is called only from
// the thread that made this object.
#pragma once

#include <SDL_mixer.h>

#include <vector>

#include "platform/sdl/compact_sound.hpp"

namespace vantora::platform {

class PlayedChunks {
public:
    explicit PlayedChunks(int channels);
    ~PlayedChunks();  // stops what is still playing
    PlayedChunks(const PlayedChunks&) = delete;
    PlayedChunks& operator=(const PlayedChunks&) = delete;

    // The sound in the mixer's format, to be started next; null when the
    // mixer will not take it.
    Mix_Chunk* expand(const CompactSound& sound);
    // A chunk started on `channel`, or not started (−1): the copy the
    // channel held before is freed, and one made by expand() is kept with
    // the channel, or freed when it did not start.
    void started(int channel, Mix_Chunk* chunk);
    // Frees the copies whose channels have finished playing them.
    void releaseFinished();
    // How many copies are held.
    int held() const;

private:
    struct Copy {
        Mix_Chunk* chunk = nullptr;
        std::vector<float> samples;  // what the chunk plays
    };
    static void release(Copy& copy);

    std::vector<Copy> channels_;
    Copy next_;  // made by expand(), not started yet
};

}  // namespace vantora::platform
