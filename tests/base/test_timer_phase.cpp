// The timer's phase over the mode and the two running flags: every value the
// variables can hold is one phase, setting a phase writes the variables of
// that phase and no other, and on the main screen what counts down and
// whether the menu bar answers follow from the phase.
#include <gtest/gtest.h>

#include <string>

#include "base/app_state.hpp"
#include "base/timer_state.hpp"
#include "support/test_app.hpp"
#include "support/timer_phase_names.hpp"
#include "support/workout_setup.hpp"

namespace vantora {
namespace {

using enum TimerPhase;
using testing::kFrame;

constexpr int kRoundSeconds = 90;
constexpr double kPartlyRun = 42.5;

// An app state with a round length of 01:30 and the given variables.
AppState stateWith(const std::string& mode, double roundFlag, double restFlag, double roundTime) {
    AppState st;
    testing::setTimeSetting(kRoundSeconds, st.varRoundMinuteTens, st.varRoundMinuteOnes,
                            st.varRoundSecondTens, st.varRoundSecondOnes);
    st.varTimerMode = mode;
    st.varRoundTimerRunning = roundFlag;
    st.varRestTimerRunning = restFlag;
    st.varCurrentRoundTime = roundTime;
    return st;
}

// Each mode the variable can hold (the two, a capitalised one and an empty
// one, as a hand-edited state could hold) with each setting of the two
// flags. The round time matters only to a stopped round: at the full length
// it is Ready, below it paused.
struct Combination {
    const char* mode;
    double roundFlag, restFlag;
    TimerPhase atFullLength;
    TimerPhase partlyRun;
    bool running;  // the controls treat the timer as running
};

constexpr Combination kCombinations[] = {
    {"round", 0, 0, Ready, RoundPaused, false},
    {"round", 1, 0, RoundRunning, RoundRunning, true},
    {"round", 0, 1, Stalled, Stalled, true},
    {"round", 1, 1, RoundRunning, RoundRunning, true},
    {"rest", 0, 0, RestPaused, RestPaused, false},
    {"rest", 1, 0, Stalled, Stalled, true},
    {"rest", 0, 1, RestRunning, RestRunning, true},
    {"rest", 1, 1, RestRunning, RestRunning, true},
    {"Rest", 0, 0, Ready, RoundPaused, false},
    {"Rest", 1, 0, Stalled, Stalled, true},
    {"Rest", 0, 1, Stalled, Stalled, true},
    {"Rest", 1, 1, Stalled, Stalled, true},
    {"", 0, 0, Ready, RoundPaused, false},
    {"", 1, 0, Stalled, Stalled, true},
    {"", 0, 1, Stalled, Stalled, true},
    {"", 1, 1, Stalled, Stalled, true},
    // A flag is set when it is not 0.
    {"round", 2, 0, RoundRunning, RoundRunning, true},
    {"rest", 0, -1, RestRunning, RestRunning, true},
};

std::string describe(const Combination& c, double roundTime) {
    return "mode \"" + std::string(c.mode) + "\", flags " + std::to_string(c.roundFlag) + " " +
           std::to_string(c.restFlag) + ", round time " + std::to_string(roundTime);
}

TEST(TimerPhase, EveryCombinationOfTheVariablesIsOnePhase) {
    for (const Combination& c : kCombinations) {
        for (const auto& [roundTime, phase] : {std::pair{double{kRoundSeconds}, c.atFullLength},
                                               std::pair{kPartlyRun, c.partlyRun}}) {
            const AppState st = stateWith(c.mode, c.roundFlag, c.restFlag, roundTime);
            SCOPED_TRACE(describe(c, roundTime));
            EXPECT_EQ(timerPhase(st), phase);
            EXPECT_EQ(timerRunning(st), c.running);
        }
    }
}

// Only the round time that equals the full round length is Ready: above it
// (a round length shortened under a paused round) a press arms nothing
// either. A round of no length stands Ready at 0.
TEST(TimerPhase, ReadyIsAStoppedRoundAtExactlyItsFullLength) {
    struct Case {
        int roundSeconds;
        double roundTime;
        TimerPhase phase;
    };
    for (const Case& c :
         {Case{90, 90, Ready}, Case{90, 89.999, RoundPaused}, Case{90, 90.001, RoundPaused},
          Case{90, 0, RoundPaused}, Case{0, 0, Ready}, Case{0, -0.03, RoundPaused}}) {
        AppState st = stateWith("round", 0, 0, c.roundTime);
        testing::setTimeSetting(c.roundSeconds, st.varRoundMinuteTens, st.varRoundMinuteOnes,
                                st.varRoundSecondTens, st.varRoundSecondOnes);
        EXPECT_EQ(timerPhase(st), c.phase) << c.roundSeconds << " s, at " << c.roundTime;
    }
}

// What each phase writes, whatever the variables held before: the mode and
// only the flag of what runs (the state table of the timer). The round time
// is left alone, so a phase reads back as itself at a round time it has.
TEST(TimerPhase, SettingAPhaseWritesItsModeAndFlagsAndReadsBack) {
    struct Written {
        TimerPhase phase;
        const char* mode;
        double roundFlag, restFlag;
        double roundTime;
    };
    for (const Written& w :
         {Written{Ready, "round", 0, 0, kRoundSeconds},
          Written{RoundRunning, "round", 1, 0, kPartlyRun},
          Written{RoundPaused, "round", 0, 0, kPartlyRun}, Written{RestRunning, "rest", 0, 1, 0},
          Written{RestPaused, "rest", 0, 0, 0}, Written{Stalled, "rest", 1, 0, 0}}) {
        for (const Combination& before : kCombinations) {
            AppState st = stateWith(before.mode, before.roundFlag, before.restFlag, w.roundTime);
            SCOPED_TRACE(std::string(testing::phaseName(w.phase)) + " over " +
                         describe(before, w.roundTime));
            setTimerPhase(st, w.phase);
            EXPECT_EQ(st.varTimerMode, w.mode);
            EXPECT_EQ(st.varRoundTimerRunning, w.roundFlag);
            EXPECT_EQ(st.varRestTimerRunning, w.restFlag);
            EXPECT_EQ(st.varCurrentRoundTime, w.roundTime);
            EXPECT_EQ(timerPhase(st), w.phase);
        }
    }
}

// The main screen with the variables of each combination: in the next frame
// only a running round or rest counts down, and the menu bar answers only
// while the timer does not count as running.
class PhaseOnTheMainScreen : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        testing::setAllCues(app.st(), false);
    }

    // Ready, then the variables of `c`, with some time run in both.
    void standAt(const Combination& c) {
        testing::configureWorkout(app, {.roundSeconds = kRoundSeconds, .restSeconds = 20});
        AppState& s = app.st();
        s.varTimerMode = c.mode;
        s.varRoundTimerRunning = c.roundFlag;
        s.varRestTimerRunning = c.restFlag;
        s.varCurrentRoundTime = kPartlyRun;
        s.varCurrentRestTime = 12.5;
    }

    testing::TestApp app;
};

TEST_F(PhaseOnTheMainScreen, OnlyTheRunningPhaseCountsDownAndTheMenuBarFollowsRunning) {
    for (const Combination& c : kCombinations) {
        SCOPED_TRACE(describe(c, kPartlyRun));
        standAt(c);
        const TimerPhase phase = timerPhase(app.st());
        ASSERT_EQ(phase, c.partlyRun);
        app.runFrames(1, testing::kExactFrameMs);
        const AppState& s = app.st();
        EXPECT_EQ(s.varCurrentRoundTime, phase == RoundRunning ? kPartlyRun - kFrame : kPartlyRun);
        EXPECT_EQ(s.varCurrentRestTime, phase == RestRunning ? 12.5 - kFrame : 12.5);

        app.tap("objStatsButton");
        EXPECT_EQ(app.screenId(), c.running ? ScreenId::rmMain : ScreenId::rmStats);
        if (app.screenId() != ScreenId::rmMain) app.open(ScreenId::rmMain);
    }
}

}  // namespace
}  // namespace vantora
