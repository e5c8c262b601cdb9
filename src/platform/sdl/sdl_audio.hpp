// Sound on SDL2_mixer. Every file in the sounds folder (*.ogg, *.wav) is
// decoded at start-up into a table by its stem, which is the sound's name.
// A play request starts the sound once on a free channel; when all channels
// are busy it takes the one that has played longest rather than drop the
// request. Without an audio device the app runs silent, said once.
// Mix_* is called only from the thread that made this object (the main one).
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/services.hpp"

namespace vantora::platform {

class Log;

enum class AudioOutput { Device, Muted };

class SdlAudio : public Audio {
public:
    static constexpr int kChannels = 32;

    SdlAudio(const std::filesystem::path& soundDirectory, AudioOutput output, Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(std::string_view soundName) override;

    bool silent() const { return !open_; }
    std::size_t soundCount() const { return sounds_.size(); }
    // How many play requests have started a sound so far.
    std::uint64_t startedCount() const { return started_; }

private:
    bool openDevice();
    void loadSounds(const std::filesystem::path& directory);

    Log& log_;
    bool subsystem_ = false;
    bool mixerInit_ = false;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*, std::less<>> sounds_;
    std::uint64_t started_ = 0;
};

}  // namespace vantora::platform
