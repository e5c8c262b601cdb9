#include "util/random.hpp"

#include <chrono>
#include <random>

namespace vantora::platform {

std::uint64_t freshSeed() {
    std::random_device device;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return (std::uint64_t{device()} << 32) ^ device() ^ static_cast<std::uint64_t>(now);
}

void RandomSource::seed(std::uint64_t seed) { state_ = seed; }

// splitmix64: small, fast, and every seed (0 included) gives a full-period stream.
std::uint64_t RandomSource::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t RandomSource::below(std::uint64_t n) {
    if (n == 0) return 0;
    // Reject the top sliver of the range that n does not divide evenly.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % n + 1) % n;
    std::uint64_t r = next();
    while (r > limit) r = next();
    return r % n;
}

}  // namespace vantora::platform
