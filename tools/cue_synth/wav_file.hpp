// Writes a signal as a 16-bit PCM mono WAV file at kSampleRate.
#pragma once

#include <filesystem>

#include "signal.hpp"

namespace cuesynth {

// False when the file cannot be written. Samples beyond [-1, 1] are clamped,
// but the mastering step never leaves any.
bool writeWav16(const std::filesystem::path& file, const Signal& signal);

}  // namespace cuesynth
