// The round and rest timer on the virtual clock: whole workouts, the
// transitions, and the minute and round accounting written to the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/settings_file.hpp"
#include "support/test_app.hpp"
#include "workout/round_timer.hpp"

namespace vantora {
namespace {

using testing::TestApp;

constexpr double kFrameMs = 1000.0 / 60;

struct Lengths {
    double roundSeconds;  // below 10 minutes
    double restSeconds;
    double rounds;
};

void setDigits(double seconds, double& mt, double& mo, double& st, double& so) {
    const int s = static_cast<int>(seconds);
    mt = s / 600;
    mo = s / 60 % 10;
    st = s % 60 / 10;
    so = s % 10;
}

class RoundTimer : public ::testing::Test {
protected:
    void SetUp() override { app.startUp(); }

    // A workout of the given shape, Ready at round 1 with full times.
    void configure(const Lengths& l) {
        AppState& s = app.st();
        setDigits(l.roundSeconds, s.varRoundMinuteTens, s.varRoundMinuteOnes, s.varRoundSecondTens,
                  s.varRoundSecondOnes);
        setDigits(l.restSeconds, s.varRestMinuteTens, s.varRestMinuteOnes, s.varRestSecondTens,
                  s.varRestSecondOnes);
        s.varRoundQuantity = l.rounds;
        scrResetTimer(app.ctx());
    }
    // What a press of the start control does to a timer that stands still.
    void run() {
        AppState& s = app.st();
        (s.varTimerMode == "round" ? s.varRoundTimerRunning : s.varRestTimerRunning) = 1;
    }
    void pause() {
        app.st().varRoundTimerRunning = 0;
        app.st().varRestTimerRunning = 0;
    }
    double stored(const std::string& key) {
        return platform::parseReal(app.iniValue("stats", key).value_or("")).value_or(-1);
    }

    TestApp app;
};

// Every change of phase a workout goes through: "round 1", "rest 1", ...
std::vector<std::string> phases(TestApp& app, int maxFrames, double& elapsedSeconds) {
    std::vector<std::string> seen;
    auto phase = [&app] {
        const AppState& s = app.st();
        if (s.varRoundTimerRunning == 0 && s.varRestTimerRunning == 0) return std::string("ready");
        return s.varTimerMode + " " + std::to_string(static_cast<int>(s.varCurrentRoundNumber));
    };
    seen.push_back(phase());
    elapsedSeconds = 0;
    for (int i = 0; i < maxFrames && !(i > 0 && seen.back() == "ready"); ++i) {
        app.runFrames(1);
        elapsedSeconds += kFrameMs / 1000;
        if (phase() != seen.back()) seen.push_back(phase());
    }
    return seen;
}

TEST_F(RoundTimer, AThreeRoundWorkoutRunsToReadyAtRoundOne) {
    configure({20, 10, 3});
    run();
    double elapsed = 0;
    const auto seen = phases(app, 60 * 200, elapsed);
    EXPECT_EQ(seen, (std::vector<std::string>{"round 1", "rest 1", "round 2", "rest 2", "round 3",
                                              "rest 3", "ready"}));
    // Each of the six changes of phase drops what its frame overshot.
    EXPECT_GE(elapsed, 3 * (20 + 10));
    EXPECT_LE(elapsed, 3 * (20 + 10) + 6 * kFrameMs / 1000 + 1e-9);

    const AppState& s = app.st();
    EXPECT_EQ(s.varCurrentRoundNumber, 1);
    EXPECT_EQ(s.varCurrentRoundTime, 20);
    EXPECT_EQ(s.varCurrentRestTime, 10);
    EXPECT_EQ(s.varTotalRounds, 3);
    EXPECT_EQ(s.varLastRounds, 3);
    // One minute of round time, credited in 5-second steps and the rest of
    // the step at each round's end: what a frame overshoots a step or a
    // round by is not credited, at most a frame for each of the 12 steps.
    EXPECT_NEAR(s.varTotalMinutes, 1.0, 12 * kFrameMs / 60000);
    EXPECT_LE(s.varTotalMinutes, 1.0 + 1e-12);
    EXPECT_EQ(stored("TotalRounds"), 3);
    EXPECT_EQ(stored("LastRounds"), 3);
    EXPECT_DOUBLE_EQ(stored("TotalMinutes"), s.varTotalMinutes);
    // After the workout the looks stay as the last rest set them.
    EXPECT_EQ(s.varRoundTimerImageIndex, 1);
    EXPECT_EQ(s.varRestTimerImageIndex, 0);
}

TEST_F(RoundTimer, ZeroOrOneRoundsGiveOneRoundAndOneRest) {
    for (double rounds : {0.0, 1.0}) {
        configure({10, 5, rounds});
        run();
        double elapsed = 0;
        EXPECT_EQ(phases(app, 60 * 60, elapsed),
                  (std::vector<std::string>{"round 1", "rest 1", "ready"}))
            << rounds << " rounds";
    }
}

TEST_F(RoundTimer, TheOvershootOfARoundIsDroppedNotTakenFromTheRest) {
    configure({20, 10, 2});
    run();
    app.st().varCurrentRoundTime = 0.02;
    app.runFrames(1, 50);  // the round falls to −0.03
    EXPECT_EQ(app.st().varTimerMode, "rest");
    EXPECT_EQ(app.st().varCurrentRoundTime, 0);
    EXPECT_EQ(app.st().varCurrentRestTime, 10);
    EXPECT_EQ(app.soundNames().back(), "sndBoxingEndOfRound");  // the round end's cue
    EXPECT_EQ(app.st().varEndOfRestWarningTrigger, 10);         // the first-use warning, 00:10
}

TEST_F(RoundTimer, AThousandSecondFrameEndsTheRoundAndCreditsOneStep) {
    configure({120, 60, 3});
    run();
    app.runFrames(1);  // the timer's first frame counts from its creation
    app.st().varCurrentRoundTime = 100;
    app.st().varMinuteStatTrigger = 5;
    const double minutesBefore = app.st().varTotalMinutes;
    app.runFrames(1, 1'000'000);
    EXPECT_EQ(app.st().varTimerMode, "rest");
    EXPECT_EQ(app.st().varCurrentRestTime, 60);
    EXPECT_EQ(app.st().varTotalRounds, 1);
    EXPECT_DOUBLE_EQ(app.st().varTotalMinutes - minutesBefore, 5.0 / 60);
    EXPECT_EQ(app.st().varMinuteStatTrigger, 5);
}

TEST_F(RoundTimer, APausedStepCarriesItsRestIntoTheNextWorkout) {
    configure({60, 10, 1});
    run();
    app.runFrames(3 * 60);  // 3 s into the first step
    pause();
    EXPECT_NEAR(app.st().varMinuteStatTrigger, 2, 1e-9);
    scrResetTimer(app.ctx());
    EXPECT_NEAR(app.st().varMinuteStatTrigger, 2, 1e-9);

    const double before = app.st().varLastMinutes;
    run();
    app.runFrames(2 * 60 - 1);
    EXPECT_EQ(app.st().varLastMinutes, before) << "credited before 2 s of round time";
    app.runFrames(2);
    EXPECT_DOUBLE_EQ(app.st().varLastMinutes - before, 5.0 / 60);
}

TEST_F(RoundTimer, AStoppedTimerCountsNothingAndAResumeSkipsTheStoppedTime) {
    configure({30, 10, 1});
    run();
    app.runFrames(60);
    pause();
    const double left = app.st().varCurrentRoundTime;
    app.runFrames(600);
    EXPECT_EQ(app.st().varCurrentRoundTime, left);
    run();
    app.runFrames(60);
    EXPECT_NEAR(app.st().varCurrentRoundTime, left - 1, 1e-9);
}

TEST_F(RoundTimer, ARestOfZeroEndsInTheFrameAfterItBegan) {
    app.st().varRestMinuteOnes = 0;
    configure({10, 0, 2});
    run();
    app.st().varCurrentRoundTime = 0.001;
    app.runFrames(1);
    EXPECT_EQ(app.st().varTimerMode, "rest");
    app.runFrames(1);
    EXPECT_EQ(app.st().varTimerMode, "round");
    EXPECT_EQ(app.st().varCurrentRoundNumber, 2);
    EXPECT_EQ(app.st().varRoundTimerRunning, 1);
}

TEST_F(RoundTimer, EachNewRoundArmsItsCuesAndAsksForAShout) {
    app.st().varEndOfRoundSecondTens = 1;
    configure({120, 10, 2});
    run();
    app.st().varCurrentRoundTime = 0.001;
    app.runFrames(1);
    app.st().varShoutTriggerNeeded = 0;
    app.st().varCurrentRestTime = 0.001;
    app.runFrames(1);
    const AppState& s = app.st();
    EXPECT_EQ(s.varCurrentRoundNumber, 2);
    EXPECT_EQ(s.varRoundStartTrigger, 120);
    EXPECT_EQ(s.varEndOfRoundWarningTrigger, 10);
    EXPECT_EQ(s.varRepeatingChimeTrigger, 120 - 30);
    EXPECT_EQ(s.varShoutTriggerNeeded, 1);
}

TEST_F(RoundTimer, ResetPutsTheWorkoutBackToRoundOneAndClicks) {
    configure({20, 10, 3});
    run();
    app.runFrames(60 * 25);  // into the first rest
    pause();
    app.st().varShoutTriggerNeeded = 0;
    const double triggerBefore = app.st().varEndOfRestWarningTrigger;
    const auto soundsBefore = app.soundNames().size();
    scrResetTimer(app.ctx());
    const AppState& s = app.st();
    EXPECT_EQ(app.soundNames().size(), soundsBefore + 1);
    EXPECT_EQ(app.soundNames().back(), "sndButton");
    EXPECT_EQ(s.varTimerMode, "round");
    EXPECT_EQ(s.varCurrentRoundNumber, 1);
    EXPECT_EQ(s.varCurrentRoundTime, 20);
    EXPECT_EQ(s.varCurrentRestTime, 10);
    EXPECT_EQ(s.varRoundTimerImageIndex, 0);
    EXPECT_EQ(s.varRestTimerImageIndex, 1);
    EXPECT_EQ(s.varShoutTriggerNeeded, 1);
    EXPECT_EQ(s.varEndOfRestWarningTrigger, triggerBefore);
    EXPECT_EQ(s.varTotalRounds, 1) << "a reset keeps the statistics";
}

}  // namespace
}  // namespace vantora
