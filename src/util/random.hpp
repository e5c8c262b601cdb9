// The app's random source: seeded once at start-up, uniform integers without
// modulo bias. The generator is spelled out here (not left to the standard
// library's distributions) so a seed gives the same shouts on every compiler.
#pragma once

#include <cstdint>

namespace vantora::platform {

// A seed that differs from run to run: the system's random device mixed
// with the time.
std::uint64_t freshSeed();

class RandomSource {
public:
    void seed(std::uint64_t seed);
    // A uniformly random integer in 0 … n − 1; 0 when n is 0.
    std::uint64_t below(std::uint64_t n);

private:
    std::uint64_t next();
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace vantora::platform
