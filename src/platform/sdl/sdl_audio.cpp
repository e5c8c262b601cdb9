#include "platform/sdl/sdl_audio.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "util/log.hpp"

namespace vantora::platform {
namespace {

// The sound name the app uses for "no sound".
constexpr std::string_view kNoSound = "sndNone";

bool isSoundFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Lower case lets a name such as A.OGG match; unsigned char keeps std::tolower defined for
    // bytes above 127.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".ogg" || extension == ".wav";
}

}  // namespace

SdlAudio::SdlAudio(const std::filesystem::path& soundDirectory, AudioOutput output, Log& log)
    : log_(log) {
    // Set first because both early returns leave the table empty, and loadNext() must then find
    // the end and report nothing to do.
    nextToLoad_ = sounds_.end();
    if (output == AudioOutput::Muted) {
        log_.write(LogLevel::Info, "sound is off (--mute); running silent");
        return;
    }
    if (!openDevice()) return;
    findSounds(soundDirectory);
}

SdlAudio::~SdlAudio() {
    if (open_) Mix_HaltChannel(-1);
    played_.reset();
    gains_.reset();
    limiter_.reset();
    for (auto& [name, sound] : sounds_) {
        if (sound.chunk != nullptr) Mix_FreeChunk(sound.chunk);
    }
    if (open_) Mix_CloseAudio();
    if (mixerInit_) Mix_Quit();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::openDevice() {
    // SDL 2.26's PulseAudio driver sets no role of its own; the client
    // library takes one from the environment when SDL connects. One the
    // user gave stays.
    SDL_setenv("PULSE_PROP_media.role", kPulseRole, 0);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, kPipeWireRole);
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystem_ && Mix_OpenAudio(kRate, kFormat, kOutputChannels, kBufferFrames) == 0) {
        open_ = true;
    } else {
        log_.problem(LogLevel::Warning, "audio-device",
                     "No sound device: the calls and cues are silent.",
                     std::string("SDL: ") + SDL_GetError());
        return false;
    }
    // Without the OGG decoder the .wav sounds still play; each .ogg that
    // cannot be read is named when it fails to load.
    mixerInit_ = (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0;
    if (!mixerInit_) {
        log_.write(LogLevel::Warning, std::string("no OGG decoder: ") + Mix_GetError());
    }
    Mix_AllocateChannels(kChannels);
    // The device may have taken another rate or channel count; the format
    // it cannot change.
    int rate = kRate, channels = kOutputChannels;
    Uint16 format = kFormat;
    Mix_QuerySpec(&rate, &format, &channels);
    outputChannels_ = channels;
    played_ = std::make_unique<PlayedChunks>(kChannels);
    gains_ = std::make_unique<BusGains>(kChannels, channels);
    gains_->set(volumes_);
    limiter_ = std::make_unique<MixLimiter>(rate, channels);
    if (!limiter_->attach()) {
        log_.write(LogLevel::Warning, std::string("no limiter on the mix: ") + Mix_GetError() +
                                          "; sounds that overlap may clip");
    }
    return true;
}

void SdlAudio::findSounds(const std::filesystem::path& directory) {
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(directory, error)) {
        const std::filesystem::path& file = item.path();
        // The same name as .ogg and .wav: the first found stays.
        if (isSoundFile(file)) sounds_.emplace(file.stem().string(), Sound{file, {}, nullptr});
    }
    if (error) {
        log_.problem(LogLevel::Warning, "sounds-folder",
                     "The app's sounds cannot be found: the calls and cues are silent.",
                     "cannot read " + directory.string() + ": " + error.message());
    }
    nextToLoad_ = sounds_.begin();
}

SdlAudio::Table::iterator SdlAudio::load(Table::iterator sound) {
    const std::filesystem::path& file = sound->second.file;
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) {
        log_.write(LogLevel::Warning, "cannot load sound " + file.string() + ": " + Mix_GetError());
        return sounds_.erase(sound);
    }
    // The mixer's format is float (kFormat), whatever the device took.
    sound->second.compact =
        compactSound({reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float)},
                     outputChannels_);
    if (sound->second.compact) {
        Mix_FreeChunk(chunk);
    } else {
        sound->second.chunk = chunk;
    }
    ++loaded_;
    return std::next(sound);
}

std::size_t SdlAudio::keptBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, sound] : sounds_) {
        if (sound.compact) bytes += sound.compact->samples.size() * sizeof(std::int16_t);
        if (sound.chunk != nullptr) bytes += sound.chunk->alen;
    }
    return bytes;
}

bool SdlAudio::loadNext() {
    while (nextToLoad_ != sounds_.end() && nextToLoad_->second.decoded()) ++nextToLoad_;
    if (nextToLoad_ == sounds_.end()) return false;
    nextToLoad_ = load(nextToLoad_);
    return true;
}

void SdlAudio::setVolumes(const Volumes& volumes) {
    volumes_ = volumes;
    if (gains_) gains_->set(volumes);
}

void SdlAudio::play(std::string_view soundName, SoundBus bus) {
    if (!open_ || soundName == kNoSound) return;
    auto found = sounds_.find(soundName);
    if (found != sounds_.end() && !found->second.decoded()) {
        // Asked for before its turn: decoded now, the frame waits for it.
        const bool next = found == nextToLoad_;
        auto after = load(found);
        if (next) nextToLoad_ = after;
        found = sounds_.find(soundName);
    }
    if (found == sounds_.end()) {
        log_.once(LogLevel::Warning, "sound:" + std::string(soundName),
                  "no sound named " + std::string(soundName) + "; nothing is played");
        return;
    }
    played_->releaseFinished();
    const Sound& sound = found->second;
    Mix_Chunk* chunk = sound.compact ? played_->expand(*sound.compact) : sound.chunk;
    const int channel = chunk != nullptr ? start(chunk, bus) : -1;
    played_->started(channel, chunk);
    if (channel >= 0) ++started_;
}

// The channel is chosen first, so that its gain is in place before the
// sound starts: a free one, else the one that has played longest, halted
// (which drops the effects of its old sound).
int SdlAudio::start(Mix_Chunk* chunk, SoundBus bus) {
    int channel = -1;
    for (int c = 0; c < kChannels && channel < 0; ++c)
        if (Mix_Playing(c) == 0) channel = c;
    if (channel < 0) {
        channel = Mix_GroupOldest(-1);
        if (channel < 0) return -1;
        Mix_HaltChannel(channel);
    }
    if (!gains_->attach(channel, bus))
        log_.once(LogLevel::Warning, "bus-gain",
                  std::string("no volume on a channel: ") + Mix_GetError() +
                      "; its sound plays at full volume");
    return Mix_PlayChannel(channel, chunk, 0);
}

}  // namespace vantora::platform
