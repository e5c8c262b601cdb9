// White noise from a fixed seed, so that every run renders the same samples
// and the committed sound files only change when a recipe changes.
#pragma once

#include <cstdint>

namespace cuesynth {

class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}

    // Uniform in [-1, 1).
    double next() {
        // splitmix64: tiny, fast, and good enough for audio noise.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }

private:
    std::uint64_t state_;
};

}  // namespace cuesynth
