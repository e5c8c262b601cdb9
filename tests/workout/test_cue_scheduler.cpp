// The cue scheduler on the virtual clock, in "Bells Only" so that only cues
// and clicks sound: thresholds at or beyond the lengths, the spacing of the
// chime, cues switched off and on again, thresholds that fire while the
// timer stands still, and what pausing and resuming leave armed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app_state.hpp"
#include "support/test_app.hpp"
#include "support/workout_setup.hpp"
#include "workout/round_timer.hpp"

namespace vantora {
namespace {

using testing::HeardSound;
using testing::isStopped;
using testing::kFrame;
using testing::Listener;
using testing::TestApp;
using testing::WorkoutSetup;

constexpr const char* kStart = "sndBoxingStartOfRound";
constexpr const char* kEnd = "sndBoxingEndOfRound";
constexpr const char* kWarning = "sndBoxingEndOfRoundWarning";
constexpr const char* kRestWarning = "sndBoxingEndOfRestWarning";
constexpr const char* kChime = "sndBoxingRepeatingChime";
constexpr const char* kClick = "sndButton";

HeardSound inRound(const std::string& name, double round, double roundTime, double restTime) {
    return {name, 0, "round", round, roundTime, restTime};
}
HeardSound inRest(const std::string& name, double round, double restTime) {
    return {name, 0, "rest", round, 0, restTime};
}

std::vector<HeardSound> named(const std::vector<HeardSound>& sounds, const std::string& name) {
    std::vector<HeardSound> out;
    for (const auto& h : sounds)
        if (h.name == name) out.push_back(h);
    return out;
}

std::vector<HeardSound> without(const std::vector<HeardSound>& sounds, const std::string& name) {
    std::vector<HeardSound> out;
    for (const auto& h : sounds)
        if (h.name != name) out.push_back(h);
    return out;
}

class CueScheduler : public ::testing::Test {
protected:
    void SetUp() override { app.startUp(); }
    // "Bells Only", with the first-use cue sounds (the Boxing family).
    void configure(WorkoutSetup setup) {
        setup.workoutId = 0;
        testing::configureWorkout(app, setup);
        ear.skipToNow();
    }
    void tap() { testing::tapStart(app, ear); }
    void pause() {
        testing::holdStartToPause(app, ear);
        ASSERT_TRUE(isStopped(app.st()));
    }
    bool inRestBelow(double seconds) {
        return app.st().varTimerMode == "rest" && app.st().varCurrentRestTime < seconds;
    }

    TestApp app;
    Listener ear{app};
};

// --- Thresholds at or beyond the lengths -----------------------------------

struct LengthCase {
    const char* label;
    int roundWarning;                  // the round is 20 s
    int restWarning;                   // the rest is 10 s
    std::vector<HeardSound> expected;  // up to 4 s before the end of the first rest
};

std::ostream& operator<<(std::ostream& out, const LengthCase& c) { return out << c.label; }

class CueLengths : public CueScheduler, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(CueLengths, AWarningAsLongAsItsPhaseSoundsAtItsStart) {
    const LengthCase& c = GetParam();
    configure({.roundSeconds = 20,
               .restSeconds = 10,
               .rounds = 1,
               .endOfRoundWarning = c.roundWarning,
               .endOfRestWarning = c.restWarning});
    app.st().varRepeatingChimeToggle = 0;
    tap();
    ASSERT_TRUE(ear.runUntil([&] { return inRestBelow(4); }));
    EXPECT_EQ(ear.heard(), c.expected);
}

const double kFirst = 20 - kFrame;  // the round time after the press frame has counted

INSTANTIATE_TEST_SUITE_P(
    CueScheduler, CueLengths,
    ::testing::Values(
        // With the start cue, in the same frame, after it.
        LengthCase{"RoundWarningEqualToTheRound",
                   20,
                   5,
                   {inRound(kClick, 1, kFirst, 10), inRound(kStart, 1, kFirst, 10),
                    inRound(kWarning, 1, kFirst, 10), inRest(kEnd, 1, 10),
                    inRest(kRestWarning, 1, 5 - kFrame)}},
        LengthCase{"RoundWarningLongerThanTheRound",
                   25,
                   5,
                   {inRound(kClick, 1, kFirst, 10), inRound(kStart, 1, kFirst, 10),
                    inRound(kWarning, 1, kFirst, 10), inRest(kEnd, 1, 10),
                    inRest(kRestWarning, 1, 5 - kFrame)}},
        // The full rest is not below a threshold equal to it: the first
        // frame of the rest's countdown.
        LengthCase{"RestWarningEqualToTheRest",
                   5,
                   10,
                   {inRound(kClick, 1, kFirst, 10), inRound(kStart, 1, kFirst, 10),
                    inRound(kWarning, 1, 5 - kFrame, 10), inRest(kEnd, 1, 10),
                    inRest(kRestWarning, 1, 10 - kFrame)}},
        // Above it: in the frame in which the round ends, after its cue.
        LengthCase{"RestWarningLongerThanTheRest",
                   5,
                   15,
                   {inRound(kClick, 1, kFirst, 10), inRound(kStart, 1, kFirst, 10),
                    inRound(kWarning, 1, 5 - kFrame, 10), inRest(kEnd, 1, 10),
                    inRest(kRestWarning, 1, 10)}}),
    [](const auto& info) { return std::string(info.param.label); });

class CueChimeTooLong : public CueScheduler, public ::testing::WithParamInterface<int> {};

TEST_P(CueChimeTooLong, NeverChimes) {
    configure({.roundSeconds = 20, .restSeconds = 10, .rounds = 2, .chimeInterval = GetParam()});
    tap();
    ASSERT_TRUE(ear.runUntil([&] { return isStopped(app.st()); }));
    std::vector<HeardSound> expected = {inRound(kClick, 1, kFirst, 10)};
    for (double round : {1, 2}) {
        expected.push_back(inRound(kStart, round, kFirst, 10));
        expected.push_back(inRound(kWarning, round, 5 - kFrame, 10));
        expected.push_back(inRest(kEnd, round, 10));
        expected.push_back(inRest(kRestWarning, round, 5 - kFrame));
    }
    EXPECT_EQ(ear.heard(), expected);
}

INSTANTIATE_TEST_SUITE_P(CueScheduler, CueChimeTooLong, ::testing::Values(20, 30, 5999));

// --- The repeating chime -----------------------------------------------------

struct ChimeCase {
    const char* label;
    double lateAt;  // the round time at which one late frame comes; 0 for none
    double lateMs;
    std::vector<double> chimes;  // the round times at which the chime plays
};

std::ostream& operator<<(std::ostream& out, const ChimeCase& c) { return out << c.label; }

class CueChimeSpacing : public CueScheduler, public ::testing::WithParamInterface<ChimeCase> {};

// Every 3 s of a 20 s round, each chime one interval below the time at which
// the last one actually played: a late frame delays every later chime.
TEST_P(CueChimeSpacing, CountsFromTheChimeThatPlayed) {
    const ChimeCase& c = GetParam();
    configure({.roundSeconds = 20, .restSeconds = 10, .rounds = 1, .chimeInterval = 3});
    testing::setAllCues(app.st(), false);
    app.st().varRepeatingChimeToggle = 1;
    tap();
    if (c.lateAt > 0) {
        ASSERT_TRUE(ear.runUntil([&] { return app.st().varCurrentRoundTime <= c.lateAt; }));
        ASSERT_EQ(app.st().varCurrentRoundTime, c.lateAt);
        ear.runFrames(1, c.lateMs);
    }
    ASSERT_TRUE(ear.runUntil([&] { return isStopped(app.st()); }));
    std::vector<HeardSound> expected = {inRound(kClick, 1, kFirst, 10)};
    for (double t : c.chimes) expected.push_back(inRound(kChime, 1, t, 10));
    EXPECT_EQ(ear.heard(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    CueScheduler, CueChimeSpacing,
    ::testing::Values(ChimeCase{"OnTime",
                                0,
                                0,
                                {17 - kFrame, 14 - 2 * kFrame, 11 - 3 * kFrame, 8 - 4 * kFrame,
                                 5 - 5 * kFrame, 2 - 6 * kFrame}},
                      ChimeCase{"OneSecondLateAt11_5",
                                11.5,
                                1000,
                                {17 - kFrame, 14 - 2 * kFrame, 10.5, 7.5 - kFrame, 4.5 - 2 * kFrame,
                                 1.5 - 3 * kFrame}}),
    [](const auto& info) { return std::string(info.param.label); });

// A chime interval of 00:00 (only from a hand-edited file) chimes in every
// frame in which the round time fell: not in a frame of no time, not while
// paused, not in the rest. Checked frame by frame.
TEST_F(CueScheduler, AChimeIntervalOfZeroChimesWheneverTheRoundTimeFalls) {
    configure({.roundSeconds = 20, .restSeconds = 10, .rounds = 1, .chimeInterval = 0});
    testing::setAllCues(app.st(), false);
    app.st().varRepeatingChimeToggle = 1;
    int frames = 0, chimes = 0, stillFrames = 0;
    auto step = [&](double ms) {
        const double before = app.st().varCurrentRoundTime;
        const std::size_t heardBefore = ear.heard().size();
        ear.runFrames(1, ms);
        const bool fell = app.st().varCurrentRoundTime < before;
        std::size_t chimed = 0;
        for (std::size_t i = heardBefore; i < ear.heard().size(); ++i)
            chimed += ear.heard()[i].name == kChime ? 1 : 0;
        EXPECT_EQ(chimed, fell ? 1u : 0u) << "frame " << frames << ", round time " << before
                                          << " -> " << app.st().varCurrentRoundTime;
        ++frames;
        chimes += static_cast<int>(chimed);
        if (!fell) ++stillFrames;
    };
    auto run = [&](int n, double ms = testing::kExactFrameMs) {
        for (int i = 0; i < n; ++i) step(ms);
    };

    const testing::Point start = testing::centreOf(app, "objStartButton");
    app.pressAt(start.x, start.y);
    run(1);
    app.releaseAt(start.x, start.y);
    run(10);
    run(3, 0);  // frames in which no time passed
    app.pressAt(start.x, start.y);
    run(61);  // the 61st frame pauses before it counts
    app.releaseAt(start.x, start.y);
    run(30);
    ASSERT_TRUE(isStopped(app.st()));
    app.pressAt(start.x, start.y);
    run(1);
    app.releaseAt(start.x, start.y);
    while (app.st().varTimerMode == "round" && frames < 64 * 40) run(1);
    run(64);  // into the rest
    EXPECT_EQ(app.st().varTimerMode, "rest");
    EXPECT_EQ(chimes, 20 * 64) << "the round fell in 1280 frames of 1/64 s";
    EXPECT_GE(stillFrames, 3 + 1 + 30 + 64);
}

// --- Cues switched off -------------------------------------------------------

struct OffCase {
    const char* label;
    double AppState::*toggle;
    double AppState::*trigger;
    const char* sound;
    double armed;         // the trigger's value while its cue is off
    double afterPlaying;  // its value once it has played in the rest
};

std::ostream& operator<<(std::ostream& out, const OffCase& c) { return out << c.label; }

class CueSwitchedOff : public CueScheduler, public ::testing::WithParamInterface<OffCase> {};

// A cue that is off is not tested: its trigger keeps its armed value through
// the round, and the cue sounds in the first frame after it is switched on.
TEST_P(CueSwitchedOff, KeepsItsTriggerAndSoundsWhenSwitchedOn) {
    const OffCase& c = GetParam();
    // A chime every 15 s of a 20 s round sounds once, below 5 s.
    configure({.roundSeconds = 20, .restSeconds = 10, .rounds = 1, .chimeInterval = 15});
    AppState& s = app.st();
    s.*c.toggle = 0;
    tap();
    ASSERT_TRUE(ear.runUntil([&] { return inRestBelow(4); }));
    EXPECT_TRUE(named(ear.heard(), c.sound).empty());
    EXPECT_EQ(s.*c.trigger, c.armed);
    EXPECT_EQ(ear.heard().size(), 5u) << "the click and each of the other four cues once";

    s.*c.toggle = 1;
    ear.runFrames(1);
    const auto played = named(ear.heard(), c.sound);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].frame, app.rt().frameNumber());
    EXPECT_EQ(s.*c.trigger, c.afterPlaying);
    ear.runFrames(64);
    EXPECT_EQ(named(ear.heard(), c.sound).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    CueScheduler, CueSwitchedOff,
    ::testing::Values(OffCase{"StartOfRound", &AppState::varStartOfRoundToggle,
                              &AppState::varRoundStartTrigger, kStart, 20, -1},
                      OffCase{"EndOfRound", &AppState::varEndOfRoundToggle,
                              &AppState::varRoundEndTrigger, kEnd, 1, -1},
                      OffCase{"EndOfRoundWarning", &AppState::varEndOfRoundWarningToggle,
                              &AppState::varEndOfRoundWarningTrigger, kWarning, 5, -1},
                      OffCase{"EndOfRestWarning", &AppState::varEndOfRestWarningToggle,
                              &AppState::varEndOfRestWarningTrigger, kRestWarning, 5, -1},
                      // Re-armed one interval below the round time of the rest, 0.
                      OffCase{"RepeatingChime", &AppState::varRepeatingChimeToggle,
                              &AppState::varRepeatingChimeTrigger, kChime, 5, -15}),
    [](const auto& info) { return std::string(info.param.label); });

// The end-of-round cue switched on while another screen is shown sounds in
// the first frame of the main screen, where the scheduler lives.
TEST_F(CueScheduler, APendingCueSoundsWhenTheMainScreenIsShownAgain) {
    configure({.roundSeconds = 20, .restSeconds = 10, .rounds = 1});
    AppState& s = app.st();
    s.varEndOfRoundToggle = 0;
    tap();
    ASSERT_TRUE(ear.runUntil([&] { return s.varTimerMode == "rest"; }));
    ASSERT_EQ(s.varRoundEndTrigger, 1);

    app.rt().gotoScreen(screenIndex(ScreenId::rmSettings));
    ear.runFrames(1);
    ASSERT_EQ(app.screenId(), ScreenId::rmSettings);
    s.varEndOfRoundToggle = 1;
    ear.runFrames(30);
    EXPECT_TRUE(named(ear.heard(), kEnd).empty());

    app.rt().gotoScreen(screenIndex(ScreenId::rmMain));
    ear.runFrames(1);
    ASSERT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_TRUE(named(ear.heard(), kEnd).empty());
    ear.runFrames(1);
    const auto played = named(ear.heard(), kEnd);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].frame, app.rt().frameNumber());
}

// --- Thresholds while the timer stands still ---------------------------------

// Paused in a round of 01:00 with the warning (00:10) and the chime (every
// 00:30, so due below 30 s) still armed, the round is shortened to 00:05 and
// the timer reset: both thresholds now lie above the round time, and both
// cues sound in the next frame although no timer runs. Then nothing more.
TEST_F(CueScheduler, AThresholdAboveTheRemainingTimeFiresWhileStopped) {
    configure({.roundSeconds = 60,
               .restSeconds = 10,
               .rounds = 1,
               .endOfRoundWarning = 10,
               .chimeInterval = 30});
    AppState& s = app.st();
    tap();
    ear.runFrames(64);
    pause();
    ear.runFrames(64 * 5);
    ear.clear();

    testing::setTimeSetting(5, s.varRoundMinuteTens, s.varRoundMinuteOnes, s.varRoundSecondTens,
                            s.varRoundSecondOnes);
    scrResetTimer(app.ctx());
    ear.runFrames(1);
    EXPECT_TRUE(isStopped(s));
    EXPECT_EQ(ear.names(), (std::vector<std::string>{kClick, kWarning, kChime}));
    EXPECT_EQ(s.varRepeatingChimeTrigger, 5 - 30);
    ear.runFrames(64 * 5);
    EXPECT_EQ(ear.heard().size(), 3u);
}

// --- Several rounds; pause and resume ----------------------------------------

// Three rounds of 02:00 with the warning at 00:10: the warning sounds once
// in every round, and the rest's warning once in every rest, the last one
// included.
TEST_F(CueScheduler, TheWarningsSoundOnceInEveryRoundAndRest) {
    configure({.roundSeconds = 120, .restSeconds = 10, .rounds = 3, .endOfRoundWarning = 10});
    app.st().varRepeatingChimeToggle = 0;
    tap();
    ASSERT_TRUE(ear.runUntil([&] { return isStopped(app.st()); }, 64 * 400));
    std::vector<HeardSound> expected = {inRound(kClick, 1, 120 - kFrame, 10)};
    for (double round : {1, 2, 3}) {
        expected.push_back(inRound(kStart, round, 120 - kFrame, 10));
        expected.push_back(inRound(kWarning, round, 10 - kFrame, 10));
        expected.push_back(inRest(kEnd, round, 10));
        expected.push_back(inRest(kRestWarning, round, 5 - kFrame));
    }
    EXPECT_EQ(ear.heard(), expected);
}

// Paused and resumed before the warning, after it, and in the rest: every
// cue sounds once, at the very time it would have without the pauses, and
// nothing sounds while paused.
TEST_F(CueScheduler, AResumeReArmsNothing) {
    configure({.roundSeconds = 20, .restSeconds = 10, .rounds = 1});
    AppState& s = app.st();
    auto pauseAndResume = [&] {
        pause();
        const auto before = ear.heard().size();
        ear.runFrames(200);
        EXPECT_EQ(ear.heard().size(), before) << "a pause holds every cue";
        tap();
        EXPECT_EQ(ear.heard().back().name, kClick);
    };
    tap();
    ASSERT_TRUE(ear.runUntil([&] { return s.varCurrentRoundTime < 10; }));
    pauseAndResume();
    EXPECT_EQ(s.varRoundStartTrigger, -1) << "the start cue is not armed again";
    ASSERT_TRUE(ear.runUntil([&] { return s.varCurrentRoundTime < 4; }));
    pauseAndResume();
    EXPECT_EQ(s.varEndOfRoundWarningTrigger, -1) << "nor the warning";
    ASSERT_TRUE(ear.runUntil([&] { return inRestBelow(4); }));
    pauseAndResume();
    ASSERT_TRUE(ear.runUntil([&] { return isStopped(s); }));

    EXPECT_EQ(named(ear.heard(), kClick).size(), 4u);
    EXPECT_EQ(without(ear.heard(), kClick),
              (std::vector<HeardSound>{
                  inRound(kStart, 1, 20 - kFrame, 10), inRound(kChime, 1, 13 - kFrame, 10),
                  inRound(kChime, 1, 6 - 2 * kFrame, 10), inRound(kWarning, 1, 5 - kFrame, 10),
                  inRest(kEnd, 1, 10), inRest(kRestWarning, 1, 5 - kFrame)}));
}

}  // namespace
}  // namespace vantora
