// A decoded sound kept small while it waits to be played. The mixer holds
// its sounds in its own format, 32-bit float of every output channel, which
// for the app's files (16-bit mono Vorbis) is four times what they decode
// to. A sound whose samples are all 16-bit values (k / 32768), with the same
// sample in every channel, is kept as 16-bit samples of one channel and
// expanded to the mixer's format again when it is played, sample for sample
// what the mixer had made of it. A sound that would lose anything by it (a
// device of another rate, where the mixer resampled it) is not compacted.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vantora::platform {

struct CompactSound {
    std::vector<std::int16_t> samples;  // interleaved, `channels` a frame
    int channels = 0;                   // kept: 1, or every output channel
    int outputChannels = 0;             // what expanded() gives
};

// `interleaved` holds frames of `channels` samples; nothing when compacting
// would change a sample.
std::optional<CompactSound> compactSound(std::span<const float> interleaved, int channels);

// The sound in the mixer's format again, exactly as it was given.
std::vector<float> expanded(const CompactSound& sound);

}  // namespace vantora::platform
