// Frame pacing on a tick counter: the rate holds exactly over time, a late
// frame is caught up, and a long stall starts the count afresh instead of
// running a burst of frames; only a loop that starts late runs the frames
// it owes at once.
#include <gtest/gtest.h>

#include "platform/sdl/frame_pacer.hpp"

namespace {

using vantora::platform::FramePacer;

// 6000 ticks a second at 60 frames a second: a frame is 100 ticks.
constexpr std::uint64_t kTicksPerSecond = 6000;
constexpr std::uint64_t kPeriod = 100;
constexpr std::uint64_t kStart = 50'000;

class FramePacerTest : public ::testing::Test {
protected:
    FramePacer pacer{kTicksPerSecond, 60, kStart};
};

TEST_F(FramePacerTest, WaitsForTheRestOfTheFrame) {
    EXPECT_EQ(pacer.ticksToWait(kStart + 30), kPeriod - 30);
}

TEST_F(FramePacerTest, SixtyFramesTakeOneSecondWhateverEachOneCost) {
    std::uint64_t now = kStart;
    for (int frame = 0; frame < 60; ++frame) {
        now += (frame % 3) * 20;  // work of 0, 20 or 40 ticks
        now += pacer.ticksToWait(now);
    }
    EXPECT_EQ(now, kStart + kTicksPerSecond);
}

TEST_F(FramePacerTest, AFrameLateByLessThanAFrameIsCaughtUp) {
    EXPECT_EQ(pacer.ticksToWait(kStart + kPeriod + 40), 0u);
    // The next deadline stays on the grid: 200, which is 60 ticks away.
    EXPECT_EQ(pacer.ticksToWait(kStart + kPeriod + 40), 60u);
}

TEST_F(FramePacerTest, AStallOfMoreThanAFrameStartsAfresh) {
    const std::uint64_t stalled = kStart + 10 * kPeriod;
    EXPECT_EQ(pacer.ticksToWait(stalled), 0u);
    // Counted from the stall: a whole frame, not a burst of nine at once.
    EXPECT_EQ(pacer.ticksToWait(stalled), kPeriod);
}

// The program's start as the base: the frames of the time the window took
// to open are run at once, and the next waits for its place on the grid.
TEST_F(FramePacerTest, ALoopThatStartsAfterItsBaseOwesTheFramesSince) {
    const std::uint64_t now = kStart + 4 * kPeriod + 30;
    EXPECT_EQ(pacer.overdue(now), 4u);
    EXPECT_EQ(pacer.ticksToWait(now), kPeriod - 30);
}

TEST_F(FramePacerTest, ALoopThatStartsWithinItsFirstFrameOwesNone) {
    EXPECT_EQ(pacer.overdue(kStart + kPeriod - 1), 0u);
    EXPECT_EQ(pacer.ticksToWait(kStart + kPeriod - 1), 1u);
    EXPECT_EQ(pacer.overdue(kStart + kPeriod), 0u) << "a loop under way owes nothing";
}

TEST(FramePacerRate, AFractionalPeriodDoesNotDrift) {
    // 1000 ticks a second is 16 2/3 ticks a frame.
    FramePacer pacer(1000, 60, 0);
    std::uint64_t now = 0;
    for (int frame = 0; frame < 600; ++frame) now += pacer.ticksToWait(now);
    EXPECT_EQ(now, 10'000u);
}

}  // namespace
