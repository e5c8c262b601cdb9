/*
 * Plays sounds by name: the page holds the bytes and buffers, and a record here for each index
 * tells what is left to do. loadNext() decodes in spare time and play() on demand, both through
 * decode(). When the bytes are missing, play() notes the request and fetches them, and arrived()
 * finishes it.
 */
#include "platform/web/web_audio.hpp"

#include <emscripten.h>

#include <vector>

#include "platform/web/vorbis_decode.hpp"
#include "platform/web/web_calls.hpp"
#include "util/log.hpp"

namespace vantora::platform {
namespace {

// vnt_sound_state's answers.
constexpr int kBytesNotHere = 0;
constexpr int kBytesHere = 1;
constexpr int kBytesGone = 2;
constexpr int kDecoded = 3;  // its buffer is made (also by frames run ahead)

// vnt_sound_play's buses.
int busIndex(SoundBus bus) { return bus == SoundBus::Voice ? 0 : 1; }

}  // namespace

WebAudio::WebAudio(Log& log, Clock& clock) : log_(log), clock_(clock) {
    const int count = vnt_sound_count();
    sounds_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        char name[256];
        vnt_sound_name(i, name, sizeof name);
        sounds_[static_cast<std::size_t>(i)].name = name;
        byName_[name] = i;
    }
}

void WebAudio::decode(int index) {
    Sound& sound = sounds_[static_cast<std::size_t>(index)];
    // Set before anything can fail, so that empty or damaged bytes are not tried again. Settled
    // thus means no work is left, not that there is a sound to hear.
    sound.settled = true;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(vnt_sound_size(index)));
    if (bytes.empty()) return;
    vnt_sound_take_bytes(index, bytes.data());
    const std::optional<Pcm> pcm = decodeOggVorbis(bytes);
    if (!pcm) {
        log_.once(LogLevel::Error, "sound:" + sound.name,
                  "cannot decode the sound " + sound.name + "; it plays nothing");
        return;
    }
    // Frames count once for all channels: 88200 samples in 2 channels are 44100 frames.
    vnt_sound_store(index, pcm->samples.data(), pcm->frames(), pcm->channels, pcm->rate);
}

// Decodes one sound at most, so that the caller can look at its time in between. False means
// nothing to decode now: sounds still without bytes stay unsettled for a later call.
bool WebAudio::loadNext() {
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        if (sounds_[i].settled) continue;
        const int index = static_cast<int>(i);
        const int state = vnt_sound_state(index);
        if (state == kBytesHere) {
            decode(index);
            return true;
        }
        // A frame run ahead may have left a buffer this record does not know of; noting it saves a
        // second decode.
        if (state == kBytesGone || state == kDecoded) sounds_[i].settled = true;
    }
    return false;
}

bool WebAudio::ready(int index) {
    Sound& sound = sounds_[static_cast<std::size_t>(index)];
    if (sound.settled) return true;
    const int state = vnt_sound_state(index);
    if (state == kBytesHere) decode(index);
    if (state == kDecoded) sound.settled = true;
    return sound.settled;
}

void WebAudio::setVolumes(const Volumes& volumes) {
    vnt_set_volumes(volumes.master, volumes.voice, volumes.cues);
}

void WebAudio::play(std::string_view soundName, SoundBus bus) {
    auto found = byName_.find(soundName);
    if (found == byName_.end()) return;
    const int index = found->second;
    Sound& sound = sounds_[static_cast<std::size_t>(index)];
    const double frameAt = clock_.nowMillis();
    // Sounds of a frame at 1000 get 0, 1, 2; the next frame starts at 0 again. Counting comes
    // before any skip below, so that a real frame numbers its sounds as its run ahead did.
    ordinal_ = frameAt == lastFrameAt_ ? ordinal_ + 1 : 0;
    lastFrameAt_ = frameAt;
    if (vnt_sound_ahead_has(index, frameAt, ordinal_) != 0) return;  // on its way already
    if (ahead_) {
        // Only a sound at hand is scheduled ahead: the real frame fetches
        // one that is not.
        if (ready(index)) vnt_sound_play(index, frameAt, ordinal_, 1, busIndex(bus));
        return;
    }
    const double now = emscripten_get_now();
    // A frame at 1000 is still heard at 1500, not at 1501.
    if (now - frameAt > kLateMillis) {
        log_.once(LogLevel::Warning, "web-late-sounds",
                  "the page stood still; the sounds due meanwhile were skipped");
        return;
    }
    if (!ready(index)) {
        // One request waits at a time: a second play meanwhile leaves the first one's frame and
        // bus as they are.
        if (vnt_sound_state(index) == kBytesNotHere && sound.waitingSince < 0) {
            sound.waitingSince = now;
            sound.frameAt = frameAt;
            sound.bus = bus;
            vnt_sound_fetch(index);
        }
        return;  // on its way, or never to come (said by the page)
    }
    vnt_sound_play(index, frameAt, ordinal_, 0, busIndex(bus));
}

void WebAudio::arrived(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= sounds_.size()) return;
    Sound& sound = sounds_[static_cast<std::size_t>(index)];
    if (sound.waitingSince < 0) return;
    const double waited = emscripten_get_now() - sound.waitingSince;
    sound.waitingSince = -1;
    if (sound.settled || vnt_sound_state(index) != kBytesHere)
        return;  // a failure is said by the page
    decode(index);
    // Decoded even when too late, so that the next play finds it ready. The wait was measured
    // before decoding, which does not count towards it.
    if (waited > kWaitForBytesMillis) {
        log_.once(LogLevel::Warning, "sound-late:" + sound.name,
                  "the sound " + sound.name + " came too late to be played; it was skipped");
        return;
    }
    // Places within a frame start at 0, so -1 matches none of them.
    vnt_sound_play(index, sound.frameAt, -1, 0, busIndex(sound.bus));
}

}  // namespace vantora::platform
