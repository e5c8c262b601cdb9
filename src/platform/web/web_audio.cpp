#include "platform/web/web_audio.hpp"

#include <vector>

#include "platform/log.hpp"
#include "platform/web/vorbis_decode.hpp"
#include "platform/web/web_calls.hpp"

namespace vantora::platform {

WebAudio::WebAudio(Log& log) : log_(log) {
    const int count = vnt_sound_count();
    for (int i = 0; i < count; ++i) {
        char name[256];
        vnt_sound_name(i, name, sizeof name);
        sounds_[name] = Sound{i, false};
    }
    nextToLoad_ = sounds_.begin();
}

void WebAudio::decode(Table::value_type& sound) {
    if (sound.second.decoded) return;
    sound.second.decoded = true;
    ++loaded_;
    const int index = sound.second.index;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(vnt_sound_size(index)));
    if (bytes.empty()) return;
    vnt_sound_take_bytes(index, bytes.data());
    const std::optional<Pcm> pcm = decodeOggVorbis(bytes);
    if (!pcm) {
        log_.once(LogLevel::Error, "sound:" + sound.first,
                  "cannot decode the sound " + sound.first + "; it plays nothing");
        return;
    }
    vnt_sound_store(index, pcm->samples.data(), pcm->frames(), pcm->channels, pcm->rate);
}

bool WebAudio::loadNext() {
    while (nextToLoad_ != sounds_.end() && nextToLoad_->second.decoded) ++nextToLoad_;
    if (nextToLoad_ == sounds_.end()) return false;
    decode(*nextToLoad_);
    return true;
}

void WebAudio::play(std::string_view soundName) {
    auto found = sounds_.find(soundName);
    if (found == sounds_.end()) return;
    decode(*found);
    vnt_sound_play(found->second.index);
}

}  // namespace vantora::platform
