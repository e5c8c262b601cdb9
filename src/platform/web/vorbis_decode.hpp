// Ogg Vorbis decoded in the program itself (stb_vorbis), so that every
// browser plays the app's sounds, also one that cannot decode Vorbis.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace vantora::platform {

struct Pcm {
    std::vector<short> samples;  // interleaved, channels × frames
    int channels = 0;
    int rate = 0;
    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

// The whole sound; nothing when the bytes are not Ogg Vorbis.
std::optional<Pcm> decodeOggVorbis(std::span<const unsigned char> bytes);

}  // namespace vantora::platform
