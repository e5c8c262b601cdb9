// The gain that turns a stream up or down: a new gain is reached in a
// straight line over one buffer, never in a step, and then held; a gain of
// 1 leaves the samples exactly as they are.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "util/gain_ramp.hpp"

namespace vantora::platform {
namespace {

constexpr std::size_t kFrames = 512;
constexpr int kChannels = 2;

std::vector<float> constant(float value) { return std::vector<float>(kFrames * kChannels, value); }

struct RampCase {
    float from, to;
};

class GainRampGlide : public ::testing::TestWithParam<RampCase> {};

TEST_P(GainRampGlide, ReachesTheNewGainOverOneBufferInEvenSteps) {
    const auto [from, to] = GetParam();
    GainRamp ramp(from);
    std::vector<float> buffer = constant(1);
    ramp.process(buffer.data(), kFrames, kChannels, to);
    const float step = std::fabs(to - from) / kFrames;
    float last = from;
    for (std::size_t f = 0; f < kFrames; ++f) {
        EXPECT_EQ(buffer[f * 2], buffer[f * 2 + 1]) << "both channels share the gain";
        EXPECT_NEAR(std::fabs(buffer[f * 2] - last), step, 1e-6) << "frame " << f;
        last = buffer[f * 2];
    }
    EXPECT_EQ(buffer.back(), to);
    EXPECT_EQ(ramp.gain(), to);
    std::vector<float> next = constant(1);
    ramp.process(next.data(), kFrames, kChannels, to);
    EXPECT_EQ(next, constant(to)) << "then held";
}

INSTANTIATE_TEST_SUITE_P(Changes, GainRampGlide,
                         ::testing::Values(RampCase{1, 0.5f}, RampCase{0.5f, 1}, RampCase{1, 0},
                                           RampCase{0, 0.25f}));

TEST(GainRamp, AtOneLeavesTheSamplesExactly) {
    GainRamp ramp;
    std::vector<float> buffer = constant(0.123456789f);
    ramp.process(buffer.data(), kFrames, kChannels, 1);
    EXPECT_EQ(buffer, constant(0.123456789f));
}

TEST(GainRamp, AJumpStartsAtTheGainWithoutAGlide) {
    GainRamp ramp;
    ramp.jumpTo(0.5f);
    std::vector<float> buffer = constant(1);
    ramp.process(buffer.data(), kFrames, kChannels, 0.5f);
    EXPECT_EQ(buffer, constant(0.5f));
}

}  // namespace
}  // namespace vantora::platform
