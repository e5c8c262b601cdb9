// Where a sound is heard: the first sample above −40 dBFS (16-bit samples).
#pragma once

#include <SDL.h>

#include <cstdlib>

namespace vantora::bench {

inline constexpr int kLoud = 328;

inline bool isLoud(Sint16 sample) { return std::abs(static_cast<int>(sample)) > kLoud; }

}  // namespace vantora::bench
