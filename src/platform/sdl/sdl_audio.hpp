// Sound on SDL2_mixer. Every file in the sounds folder (*.ogg, *.wav) is
// decoded at start-up into a table by its stem, which is the sound's name.
// Decoding is the slowest part of starting the app, so the files are only
// found when the object is made and decoded one by one by loadNext(), which
// the frame loop calls in the time the start-up screen's frames leave over;
// a sound asked for before its turn is decoded at once.
// A sound is kept as 16-bit samples of one channel where that loses nothing
// (compact_sound.hpp), a quarter of the mixer's float stereo, and expanded
// to the mixer's format for each play (played_chunks.hpp).
// A play request starts the sound once on a free channel; when all channels
// are busy it takes the one that has played longest rather than drop the
// request. Without an audio device the app runs silent, said once.
// The mixer works in float, so sounds that overlap add up without clipping,
// and a peak limiter on the mixed stream (mix_limiter.hpp) keeps the sum
// under full scale; a sound heard alone passes it unchanged. Before the sum
// each channel passes the gain of its sound's bus (bus_gains.hpp), so the
// app's volumes turn the sounds down ahead of the limiter.
// The stream says it is event sounds to the sound server, so that a
// desktop's policies treat it as such (not as music of its own, which they
// may pause or duck others for): PulseAudio's media.role "event" (which
// PipeWire's PulseAudio server maps to its Notification role), and SDL's
// stream-role hint, which SDL 2.26 hands only to PipeWire's own protocol.
// Mix_* is called only from the thread that made this object (the main one).
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/sdl/bus_gains.hpp"
#include "platform/sdl/compact_sound.hpp"
#include "platform/sdl/mix_limiter.hpp"
#include "platform/sdl/played_chunks.hpp"
#include "platform/services.hpp"

namespace vantora::platform {

class Log;

enum class AudioOutput { Device, Muted };

class SdlAudio : public Audio {
public:
    static constexpr int kChannels = 32;
    // The mixer's own format: what the sounds are decoded to and what the
    // device is given.
    static constexpr int kRate = 44100;
    static constexpr Uint16 kFormat = AUDIO_F32SYS;
    static constexpr int kOutputChannels = 2;
    static constexpr int kBufferFrames = 512;
    // What the stream says it is to the sound server: PulseAudio's role
    // and PipeWire's.
    static constexpr const char* kPulseRole = "event";
    static constexpr const char* kPipeWireRole = "Notification";

    SdlAudio(const std::filesystem::path& soundDirectory, AudioOutput output, Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(std::string_view soundName, SoundBus bus) override;
    void setVolumes(const Volumes& volumes) override;

    // Decodes the next sound not decoded yet. False when there was none.
    bool loadNext();

    bool silent() const { return !open_; }
    // The limiter on the mixed stream; null while silent.
    const MixLimiter* limiter() const { return limiter_.get(); }
    // The sounds there are: those found and not yet decoded, and those
    // decoded (a file that cannot be decoded is no sound).
    std::size_t soundCount() const { return sounds_.size(); }
    std::size_t loadedCount() const { return loaded_; }
    // How many play requests have started a sound so far.
    std::uint64_t startedCount() const { return started_; }
    // The bytes the decoded sounds are kept in.
    std::size_t keptBytes() const;

private:
    struct Sound {
        std::filesystem::path file;
        // Once decoded: kept compact, or as the mixer decoded it.
        std::optional<CompactSound> compact;
        Mix_Chunk* chunk = nullptr;
        bool decoded() const { return compact || chunk != nullptr; }
    };
    using Table = std::map<std::string, Sound, std::less<>>;

    bool openDevice();
    void findSounds(const std::filesystem::path& directory);
    // Decodes the sound; a file that cannot be decoded leaves the table.
    // Returns the sound's position after it (the next one in name order).
    Table::iterator load(Table::iterator sound);
    // Starts the chunk on a free channel, else on the one that has played
    // longest, behind its bus's gain; the channel, or −1.
    int start(Mix_Chunk* chunk, SoundBus bus);

    Log& log_;
    bool subsystem_ = false;
    bool mixerInit_ = false;
    bool open_ = false;
    int outputChannels_ = kOutputChannels;  // what the device took
    std::unique_ptr<MixLimiter> limiter_;
    std::unique_ptr<BusGains> gains_;
    Volumes volumes_;
    std::unique_ptr<PlayedChunks> played_;
    Table sounds_;
    Table::iterator nextToLoad_;  // all before it in name order are decoded
    std::size_t loaded_ = 0;
    std::uint64_t started_ = 0;
};

}  // namespace vantora::platform
