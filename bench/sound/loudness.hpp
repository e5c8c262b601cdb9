// Where a sound is heard: the first sample above −40 dBFS (samples in the
// mixer's float format, full scale ±1).
#pragma once

#include <cmath>

namespace vantora::bench {

inline constexpr float kLoud = 0.01f;

inline bool isLoud(float sample) { return std::fabs(sample) > kLoud; }

}  // namespace vantora::bench
