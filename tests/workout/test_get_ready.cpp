// The get-ready count before a workout's first round, on the virtual clock:
// a Start on the first round counts the seconds down on the round timer with
// a tick in each of its last three, then the round begins as a Start without
// the count begins it (its cue, its calls, its statistics, the whole workout
// after it); a hold pauses the count and a Start resumes it, reset ends it,
// and neither a later round nor a resumed round counts again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/timer_state.hpp"
#include "support/test_app.hpp"
#include "support/workout_setup.hpp"

namespace vantora {
namespace {

using testing::HeardSound;
using testing::isStopped;
using testing::kFrame;
using testing::Listener;
using testing::TestApp;
using testing::WorkoutSetup;

constexpr const char* kTick = "sndButton";  // the press's click is the same sound
constexpr int kFramesPerSecond = 64;        // of kExactFrameMs

// A workout of two rounds with calls and every cue, as the cue and call
// tests run it; the get-ready seconds are the only difference between runs.
struct Workout {
    explicit Workout(double getReadySeconds) {
        app.startUp();
        testing::configureWorkout(app, WorkoutSetup{});
        app.st().varGetReadySeconds = getReadySeconds;
        ear.skipToNow();
    }
    // A tap on Start; returns the frame of its press.
    std::uint64_t tapStart() {
        testing::pressStart(app, ear);
        const std::uint64_t press = app.rt().frameNumber();
        testing::releaseStart(app, ear);
        return press;
    }
    // Runs until the count has run out; the frame in which it did.
    std::uint64_t runOutTheCount() {
        EXPECT_TRUE(ear.runUntil([this] { return !gettingReady(app.st()); }));
        return app.rt().frameNumber();
    }
    // What sounded from `frame` on, but the clicks of the touches.
    std::vector<HeardSound> from(std::uint64_t frame) const {
        std::vector<HeardSound> out;
        for (const HeardSound& h : ear.heard())
            if (h.frame >= frame && h.name != kTick) out.push_back(h);
        return out;
    }
    std::string roundTimerText() { return app.textsIn("objRoundTimer").at(0); }

    TestApp app;
    Listener ear{app};
};

class GetReady : public ::testing::TestWithParam<int> {};

// Frames from the press (its frame the first) to the one in which `left`
// seconds of the count remain: the press frame already counts.
std::uint64_t framesUntilLeft(int seconds, int left) {
    const int frames = (seconds - left) * kFramesPerSecond;
    return frames > 0 ? frames - 1 : 0;
}

TEST_P(GetReady, TicksItsLastThreeSecondsThenTheWorkoutRunsAsAfterAStart) {
    const int seconds = GetParam();
    Workout plain(0), counted(seconds);
    const std::uint64_t plainPress = plain.tapStart();
    const std::uint64_t press = counted.tapStart();
    const std::uint64_t end = counted.runOutTheCount();
    EXPECT_EQ(end - press, framesUntilLeft(seconds, 0));

    // Before its end: the press's click and the three ticks, nothing else.
    std::vector<std::uint64_t> ticks;
    for (const HeardSound& h : counted.ear.heard()) {
        if (h.frame >= end) continue;
        EXPECT_EQ(h.name, kTick) << "frame " << h.frame - press;
        EXPECT_EQ(h.roundTime, 20) << h.name;
        ticks.push_back(h.frame - press);
    }
    ticks.erase(ticks.begin());  // the press's click
    EXPECT_EQ(ticks,
              (std::vector<std::uint64_t>{framesUntilLeft(seconds, 3), framesUntilLeft(seconds, 2),
                                          framesUntilLeft(seconds, 1)}));

    // From its end, the workout sounds as the one started without a count,
    // frame for frame, to its end (it lasts 50 s).
    plain.ear.runFrames(60 * kFramesPerSecond);
    counted.ear.runFrames(60 * kFramesPerSecond);
    const std::vector<HeardSound> expected = plain.from(plainPress);
    const std::vector<HeardSound> heard = counted.from(end);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().name, counted.app.st().varStartOfRoundSound);
    EXPECT_EQ(heard, expected);
    for (std::size_t i = 0; i < std::min(heard.size(), expected.size()); ++i)
        EXPECT_EQ(heard[i].frame - end, expected[i].frame - plainPress) << heard[i].name;
    EXPECT_EQ(counted.app.st().varLastPunches, plain.app.st().varLastPunches);
    EXPECT_EQ(counted.app.st().varLastRounds, 2);
    EXPECT_EQ(counted.app.st().varLastMinutes, plain.app.st().varLastMinutes);
}

TEST_P(GetReady, ShowsOnTheRoundTimerAndAHoldPausesItUntilAStartResumesIt) {
    const int seconds = GetParam();
    Workout run(seconds);
    run.tapStart();
    EXPECT_EQ(run.roundTimerText(), seconds == 3 ? "00:03" : "00:10");
    run.ear.runFrames(kFramesPerSecond);
    testing::holdStartToPause(run.app, run.ear);
    ASSERT_TRUE(isStopped(run.app.st()));
    const double left = run.app.st().varGetReadyTime;
    ASSERT_GT(left, 0);

    run.ear.clear();
    run.ear.runFrames(5 * kFramesPerSecond);
    EXPECT_EQ(run.app.st().varGetReadyTime, left);
    EXPECT_EQ(run.app.st().varCurrentRoundTime, 20);
    EXPECT_TRUE(run.ear.heard().empty());

    const std::uint64_t press = run.tapStart();
    const std::uint64_t end = run.runOutTheCount();
    EXPECT_EQ(end - press, static_cast<std::uint64_t>(left * kFramesPerSecond) - 1);
    EXPECT_EQ(run.from(end).front().name, run.app.st().varStartOfRoundSound);
}

TEST_P(GetReady, ResetEndsItAndTheNextStartCountsInFull) {
    const int seconds = GetParam();
    Workout run(seconds);
    run.tapStart();
    testing::holdStartToPause(run.app, run.ear);
    run.app.tap("objResetButton");
    run.app.runFrames(1, testing::kExactFrameMs);
    EXPECT_FALSE(gettingReady(run.app.st()));
    EXPECT_EQ(run.roundTimerText(), "00:20");

    run.tapStart();
    EXPECT_EQ(run.app.st().varGetReadyTime, seconds - 2 * kFrame);  // the press and the release
}

TEST_P(GetReady, NeitherALaterRoundNorAResumedRoundCounts) {
    Workout run(GetParam());
    run.tapStart();
    run.runOutTheCount();
    run.ear.runFrames(2 * kFramesPerSecond);
    testing::holdStartToPause(run.app, run.ear);
    const double paused = run.app.st().varCurrentRoundTime;
    run.tapStart();
    EXPECT_FALSE(gettingReady(run.app.st()));
    EXPECT_LT(run.app.st().varCurrentRoundTime, paused);

    bool counted = false;
    run.ear.runUntil([&] {
        counted = counted || gettingReady(run.app.st());
        return run.app.st().varCurrentRoundNumber == 2 && run.app.st().varTimerMode == "round";
    });
    run.ear.runFrames(kFramesPerSecond);
    EXPECT_FALSE(counted || gettingReady(run.app.st()));
    EXPECT_LT(run.app.st().varCurrentRoundTime, 20);
}

INSTANTIATE_TEST_SUITE_P(Seconds, GetReady, ::testing::Values(3, 10));

}  // namespace
}  // namespace vantora
