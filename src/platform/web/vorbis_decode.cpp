/*
 * Decodes a whole sound from memory through stb_vorbis and copies the samples into a Pcm that owns
 * them, releasing the library's buffer on both ways out.
 */
#include "platform/web/vorbis_decode.hpp"

#include <cstdlib>

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>

namespace vantora::platform {

std::optional<Pcm> decodeOggVorbis(std::span<const unsigned char> bytes) {
    int channels = 0, rate = 0;
    short* output = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                &channels, &rate, &output);
    if (frames < 0 || output == nullptr || channels <= 0) {
        std::free(output);
        return std::nullopt;
    }
    Pcm pcm;
    pcm.channels = channels;
    pcm.rate = rate;
    // `frames` counts samples per channel, so 100 stereo frames are 200 shorts.
    pcm.samples.assign(output, output + static_cast<std::size_t>(frames) * channels);
    std::free(output);
    return pcm;
}

}  // namespace vantora::platform
