// The shout scheduler on the virtual clock: whole workouts from Ready to
// Ready with their cues and shouts, the pacing of single shouts by the
// intensity, calls cut by the end of a round, paused or squeezed into one
// long frame, intensities that have no meaning, and an empty pool.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "base/app_state.hpp"
#include "base/stat_counters.hpp"
#include "engine/settings_file.hpp"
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

constexpr double kEps = 1e-9;
constexpr double kOwnWorkout = 5;    // a workout whose record the tests rewrite
constexpr double kOtherWorkout = 6;  // and a second one

// Shout ids, first durations and punches, as the catalogue defines them.
constexpr int kTwo = 1, kTenElbows = 20, kJumpingJacks = 30, kPlank = 32, kReaction5 = 64;
const std::map<std::string, double> kNumberDurations = {
    {"sndOne", 1.5}, {"sndTwo", 2}, {"sndThree", 3}, {"sndFour", 3.5}};
const std::map<std::string, double> kNumberPunches = {
    {"sndOne", 1}, {"sndTwo", 2}, {"sndThree", 3}, {"sndFour", 4}};

HeardSound at(const std::string& name, double roundNumber, double roundTime, double restTime,
              const std::string& mode = "round") {
    return {name, 0, mode, roundNumber, roundTime, restTime};
}

class ShoutScheduler : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        app.backend().random.seed(20240611);
    }
    // A workout that calls only the listed shouts, with no cue to be heard.
    void callOnly(const std::vector<std::pair<int, double>>& shouts, WorkoutSetup setup) {
        testing::writeWorkoutRecord(app, kOwnWorkout, shouts);
        testing::setAllCues(app.st(), false);
        setup.workoutId = kOwnWorkout;
        testing::configureWorkout(app, setup);
        ear.skipToNow();
    }
    void pressStart() { testing::pressStart(app, ear); }
    void releaseStart() { testing::releaseStart(app, ear); }
    void tapStart() { testing::tapStart(app, ear); }
    void pauseByHold() {
        testing::holdStartToPause(app, ear);
        ASSERT_TRUE(isStopped(app.st()));
    }
    std::vector<HeardSound> shoutsNamed(const std::string& name) {
        std::vector<HeardSound> out;
        for (const auto& h : ear.shouts())
            if (h.name == name) out.push_back(h);
        return out;
    }

    TestApp app;
    Listener ear{app};
};

// --- A whole workout -------------------------------------------------------

// The cues of one round of 20 s with a 10 s rest, warnings 5 s before the
// end of the round and of the rest and a chime every 7 s: the start when
// the round has counted its first frame, chimes at the first frame below
// 13 s and then 7 s below where the first one played, the warning at the
// first frame below 5 s, the end when the round reaches 0, the rest's
// warning at the first frame below 5 s of rest.
std::vector<HeardSound> cuesOfRound(double round) {
    return {at("sndBoxingStartOfRound", round, 20 - kFrame, 10),
            at("sndBoxingRepeatingChime", round, 13 - kFrame, 10),
            at("sndBoxingRepeatingChime", round, 6 - 2 * kFrame, 10),
            at("sndBoxingEndOfRoundWarning", round, 5 - kFrame, 10),
            at("sndBoxingEndOfRound", round, 0, 10, "rest"),
            at("sndBoxingEndOfRestWarning", round, 0, 5 - kFrame, "rest")};
}

// What a round of number shouts must sound like, given the first sounds
// that the draws chose: each first sound, its "sndNone" exactly its first
// duration later, the next first sound two frames after that (one frame for
// the draw, one for the sound), until the round's time runs out.
std::vector<HeardSound> expectedNumberShouts(const std::vector<std::string>& drawn, double round,
                                             double firstAt) {
    std::vector<HeardSound> out;
    double t = firstAt;
    for (std::size_t k = 0; t > 0; ++k) {
        const std::string name = k < drawn.size() ? drawn[k] : "(another first sound)";
        out.push_back(at(name, round, t, 10));
        const auto d = kNumberDurations.find(name);
        if (d == kNumberDurations.end()) break;
        if (t - d->second <= 0) break;
        out.push_back(at("sndNone", round, t - d->second, 10));
        t -= d->second + 2 * kFrame;
    }
    return out;
}

std::vector<HeardSound> ofRound(const std::vector<HeardSound>& sounds, double round) {
    std::vector<HeardSound> out;
    for (const auto& h : sounds)
        if (h.roundNumber == round) out.push_back(h);
    return out;
}

std::vector<std::string> firstSounds(const std::vector<HeardSound>& sounds) {
    std::vector<std::string> out;
    for (const auto& h : sounds)
        if (h.name != "sndNone") out.push_back(h.name);
    return out;
}

void setAllLastCounters(AppState& s, double value) {
    for (const StatQuantity& q : kStatQuantities) s.*q.last = value;
}

// "Punching Combinations" (workout 1, its first-use frequencies) for two
// rounds of 00:20 with rests of 00:10, from Ready to Ready.
class PunchingCombinations : public ShoutScheduler {
protected:
    void SetUp() override {
        ShoutScheduler::SetUp();
        testing::configureWorkout(app, {.workoutId = 1});
        ear.skipToNow();
    }
    // Runs the workout from Ready to Ready with one press of Start.
    void runWholeWorkout() {
        ear.clear();
        tapStart();
        ASSERT_TRUE(ear.runUntil([&] { return isStopped(app.st()); }, 64 * 100));
    }
};

TEST_F(PunchingCombinations, ATwoRoundWorkoutFromReadyToReady) {
    AppState& s = app.st();
    setAllLastCounters(s, 5);
    const double totalPunches = s.varTotalPunches;
    const double totalRounds = s.varTotalRounds;

    pressStart();
    EXPECT_EQ(s.listShout.size(), 22u) << "the pool of the workout's record";
    for (const StatQuantity& q : kStatQuantities)
        EXPECT_EQ(s.*q.last, 0) << "Last" << q.name << " is cleared by the start";
    releaseStart();
    ASSERT_TRUE(ear.runUntil([&] { return isStopped(s); }, 64 * 100));

    // The click of the press, then every cue, each at its remaining time.
    std::vector<HeardSound> cues = {at("sndButton", 1, 20 - kFrame, 10)};
    for (double round : {1, 2})
        for (const auto& c : cuesOfRound(round)) cues.push_back(c);
    EXPECT_EQ(ear.nonShouts(), cues);

    // Round 1 draws in the frame of the press, after the countdown of that
    // frame; round 2 draws in the frame in which the rest ends, before its
    // round has counted at all.
    const auto shouts = ear.shouts();
    const auto round1 = ofRound(shouts, 1), round2 = ofRound(shouts, 2);
    EXPECT_EQ(round1, expectedNumberShouts(firstSounds(round1), 1, 20 - 2 * kFrame));
    EXPECT_EQ(round2, expectedNumberShouts(firstSounds(round2), 2, 20 - kFrame));
    EXPECT_EQ(round1.size() + round2.size(), shouts.size());

    double punches = 0;
    for (const auto& name : firstSounds(shouts)) punches += kNumberPunches.at(name);
    EXPECT_GT(punches, 0);
    EXPECT_EQ(s.varLastPunches, punches);
    EXPECT_EQ(s.varTotalPunches - totalPunches, punches);
    EXPECT_EQ(s.varLastRounds, 2);
    EXPECT_EQ(s.varTotalRounds - totalRounds, 2);
    // Every 5 s step ends exactly on a frame, so all 40 s are credited.
    EXPECT_NEAR(s.varLastMinutes, 40.0 / 60, 1e-12);
    for (const StatQuantity& q : kStatQuantities) {
        if (q.name == "Rounds" || q.name == "Minutes" || q.name == "Punches") continue;
        EXPECT_EQ(s.*q.last, 0) << "Last" << q.name;
    }

    // Ready at round 1 again, with nothing left running.
    EXPECT_EQ(s.varTimerMode, "round");
    EXPECT_EQ(s.varCurrentRoundNumber, 1);
    EXPECT_EQ(s.varCurrentRoundTime, 20);
    EXPECT_EQ(s.varCurrentRestTime, 10);
    EXPECT_EQ(testing::runningIndicators(app), 0);
    EXPECT_EQ(testing::startButton(app).frame, 0);
    EXPECT_EQ(testing::resetButton(app).frame, 0);
    ear.clear();
    ear.runFrames(64 * 5);
    EXPECT_TRUE(ear.heard().empty()) << "nothing sounds once the workout is over";
}

TEST_F(PunchingCombinations, ASecondRunClearsTheLastWorkoutAgainAResumeDoesNot) {
    runWholeWorkout();
    AppState& s = app.st();
    ASSERT_GT(s.varLastPunches, 0);

    pressStart();
    for (const StatQuantity& q : kStatQuantities)
        EXPECT_EQ(s.*q.last, 0) << "Last" << q.name << " after a second start from Ready";
    releaseStart();

    // A resume in round 1: only the shouts heard since add anything.
    ear.runFrames(64 * 6);
    pauseByHold();
    const double punchesBefore = s.varLastPunches;
    const double minutesBefore = s.varLastMinutes;
    ASSERT_GT(punchesBefore, 0);
    ear.clear();
    pressStart();
    double heardPunches = 0;
    for (const auto& name : firstSounds(ear.shouts())) heardPunches += kNumberPunches.at(name);
    EXPECT_EQ(s.varLastPunches, punchesBefore + heardPunches);
    EXPECT_EQ(s.varLastMinutes, minutesBefore);
    releaseStart();

    // A resume in the rest changes no counter at all.
    ASSERT_TRUE(ear.runUntil([&] { return s.varTimerMode == "rest"; }));
    ear.runFrames(64);
    pauseByHold();
    std::vector<double> before;
    for (const StatQuantity& q : kStatQuantities) before.push_back(s.*q.last);
    tapStart();
    ASSERT_EQ(s.varRestTimerRunning, 1);
    for (std::size_t i = 0; i < kStatQuantities.size(); ++i)
        EXPECT_EQ(s.*kStatQuantities[i].last, before[i]) << "Last" << kStatQuantities[i].name;
}

// "Bells Only" (workout 0): the same cues, and not one shout or count.
TEST_F(ShoutScheduler, BellsOnlyRingsTheCuesAndCallsNoShout) {
    testing::configureWorkout(app, {.workoutId = 0});
    ear.skipToNow();
    AppState& s = app.st();
    std::vector<double> totals;
    for (const StatQuantity& q : kStatQuantities) totals.push_back(s.*q.total);

    tapStart();
    EXPECT_TRUE(s.listShout.empty());
    ASSERT_TRUE(ear.runUntil([&] { return isStopped(s); }, 64 * 100));

    std::vector<HeardSound> cues = {at("sndButton", 1, 20 - kFrame, 10)};
    for (double round : {1, 2})
        for (const auto& c : cuesOfRound(round)) cues.push_back(c);
    EXPECT_EQ(ear.heard(), cues);
    for (std::size_t i = 0; i < kStatQuantities.size(); ++i) {
        const StatQuantity& q = kStatQuantities[i];
        if (q.name == "Rounds" || q.name == "Minutes") continue;
        EXPECT_EQ(s.*q.last, 0) << "Last" << q.name;
        EXPECT_EQ(s.*q.total, totals[i]) << "Total" << q.name;
    }
    EXPECT_EQ(s.varLastRounds, 2);
}

// An empty pool silences even the call that was under way: the follow-up
// of a plank begun in another workout never sounds.
TEST_F(ShoutScheduler, AnEmptyPoolSilencesTheCallLeftArmed) {
    callOnly({{kPlank, 1}}, {.roundSeconds = 60, .rounds = 1});
    tapStart();
    ear.runFrames(64 * 3);
    pauseByHold();
    app.st().varWorkoutId = 0;
    tapStart();
    ASSERT_TRUE(app.st().listShout.empty());
    ASSERT_TRUE(ear.runUntil([&] { return app.st().varTimerMode == "rest"; }));
    EXPECT_EQ(ear.shouts(), (std::vector<HeardSound>{at("sndPlank", 1, 60 - 2 * kFrame, 10)}));
    EXPECT_EQ(app.st().varLastPlankTime, 15);
}

// While the round timer is paused, stopped or in a rest the scheduler plays
// nothing and counts nothing, whatever its triggers say.
TEST_F(ShoutScheduler, NothingSoundsUnlessTheRoundRuns) {
    callOnly({{kTwo, 1}}, {.roundSeconds = 5, .restSeconds = 30, .rounds = 1});
    AppState& s = app.st();
    auto armEverything = [&s] {
        s.varShoutTriggerNeeded = 0;
        s.varFirstShoutTrigger = s.varSecondShoutTrigger = s.varNextShoutTrigger = 1e9;
    };
    // What the scheduler holds between calls, so that a running round
    // goes on as if nothing had been armed.
    auto disarm = [&s] {
        s.varShoutTriggerNeeded = 1;
        s.varFirstShoutTrigger = s.varSecondShoutTrigger = s.varNextShoutTrigger = -1;
    };
    const double punches = s.varTotalPunches;

    armEverything();  // Ready
    ear.runFrames(64);
    EXPECT_TRUE(ear.heard().empty());
    EXPECT_EQ(s.varTotalPunches, punches);
    disarm();
    tapStart();
    ear.runFrames(64);
    pauseByHold();
    armEverything();  // round paused
    const auto heardBefore = ear.heard().size();
    const double punchesBefore = s.varTotalPunches;
    ear.runFrames(64);
    EXPECT_EQ(ear.heard().size(), heardBefore);
    EXPECT_EQ(s.varTotalPunches, punchesBefore);

    disarm();
    tapStart();
    ASSERT_TRUE(ear.runUntil([&] { return s.varTimerMode == "rest"; }));
    const double punchesAtRest = s.varTotalPunches;
    const auto heardAtRest = ear.heard().size();
    armEverything();  // rest running
    ear.runFrames(64 * 10);
    EXPECT_EQ(ear.heard().size(), heardAtRest);
    EXPECT_EQ(s.varTotalPunches, punchesAtRest);
    EXPECT_GT(punchesAtRest, punches) << "the round itself called shouts";
}

// --- Pacing of one shout ---------------------------------------------------

struct PacingCase {
    const char* label;
    int shoutId;
    double intensity;
    const char* first;
    const char* followUp;
    double dividedFirst;  // first duration / intensity
    double pause;         // follow-up duration, never divided
    double AppState::*counter;
    double creditPerCall;
};

std::ostream& operator<<(std::ostream& out, const PacingCase& c) { return out << c.label; }

class ShoutPacing : public ShoutScheduler, public ::testing::WithParamInterface<PacingCase> {};

// From each first sound, the follow-up comes at the first frame at which the
// divided first duration has run, and the next first sound one to two
// frames after the follow-up pause has run on from there.
TEST_P(ShoutPacing, FollowsItsDurationsAndCreditsEachCall) {
    const PacingCase& c = GetParam();
    callOnly({{c.shoutId, 1}}, {.roundSeconds = 90, .rounds = 1, .intensity = c.intensity});
    AppState& s = app.st();
    const double before = c.counter ? s.*c.counter : 0;
    tapStart();
    ASSERT_TRUE(ear.runUntil([&] { return s.varTimerMode == "rest"; }));

    const auto shouts = ear.shouts();
    ASSERT_GE(shouts.size(), 6u);
    int calls = 0;
    for (std::size_t i = 0; i < shouts.size(); ++i) {
        const HeardSound& h = shouts[i];
        SCOPED_TRACE(::testing::Message() << "sound " << i << " " << h);
        if (i % 2 == 1) {
            EXPECT_EQ(h.name, c.followUp);
            const double gap = shouts[i - 1].roundTime - h.roundTime;
            EXPECT_GT(gap, c.dividedFirst - kFrame - kEps);
            EXPECT_LE(gap, c.dividedFirst + kEps);
            continue;
        }
        EXPECT_EQ(h.name, c.first);
        ++calls;
        if (i >= 2) {
            const double sinceFollowUp = shouts[i - 1].roundTime - h.roundTime;
            EXPECT_GT(sinceFollowUp, c.pause + kFrame - kEps);
            EXPECT_LE(sinceFollowUp, c.pause + 3 * kFrame + kEps);
            const double sinceFirst = shouts[i - 2].roundTime - h.roundTime;
            EXPECT_GT(sinceFirst, c.dividedFirst + c.pause + kFrame - kEps);
            EXPECT_LE(sinceFirst, c.dividedFirst + c.pause + 2 * kFrame + kEps);
        }
    }
    if (c.counter) {
        EXPECT_NEAR(s.*c.counter - before, calls * c.creditPerCall, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ShoutScheduler, ShoutPacing,
    ::testing::Values(
        PacingCase{"TwoAt1", kTwo, 1.0, "sndTwo", "sndNone", 2, 0, &AppState::varLastPunches, 2},
        PacingCase{"TwoAt2", kTwo, 2.0, "sndTwo", "sndNone", 1, 0, &AppState::varLastPunches, 2},
        PacingCase{"PlankAt2", kPlank, 2.0, "sndPlank", "sndGetUp", 7.5, 1.5,
                   &AppState::varLastPlankTime, 7.5},
        PacingCase{"JumpingJacksAt9_9", kJumpingJacks, 9.9, "sndJumpingJacks", "sndStop", 15 / 9.9,
                   0.5, &AppState::varLastJumpingJacksTime, 15 / 9.9},
        PacingCase{"ReactionTime5At0_5", kReaction5, 0.5, "sndSteelDrumRepeatingChime", "sndNone",
                   10, 0, nullptr, 0},
        PacingCase{"TenElbowsAt1_3", kTenElbows, 1.3, "sndTenElbows", "sndNone", 11 / 1.3, 0,
                   &AppState::varLastElbows, 10}),
    [](const auto& info) { return std::string(info.param.label); });

// The five reaction-time shouts share one beep; each gap between beeps is the
// delay of the shout drawn, 3 to 7 s, plus one to two frames.
TEST_F(ShoutScheduler, ReactionTimeBeepsEveryThreeToSevenSeconds) {
    callOnly({{62, 1}, {63, 1}, {64, 1}, {65, 1}, {66, 1}}, {.roundSeconds = 300, .rounds = 1});
    tapStart();
    ASSERT_TRUE(ear.runUntil([&] { return app.st().varTimerMode == "rest"; }));
    const auto beeps = shoutsNamed("sndSteelDrumRepeatingChime");
    ASSERT_GE(beeps.size(), 40u);
    std::map<int, int> delays;
    for (std::size_t i = 1; i < beeps.size(); ++i) {
        const double gap = beeps[i - 1].roundTime - beeps[i].roundTime;
        const double whole = std::floor(gap);
        EXPECT_GE(whole, 3) << gap;
        EXPECT_LE(whole, 7) << gap;
        EXPECT_GT(gap - whole, kFrame - kEps) << gap;
        EXPECT_LE(gap - whole, 2 * kFrame + kEps) << gap;
        ++delays[static_cast<int>(whole)];
    }
    EXPECT_EQ(delays.size(), 5u) << "every delay occurs in 300 s";
}

// --- Calls cut short, paused or squeezed ------------------------------------

// "Ten Elbows" (11 s) leads up to 5 s before the end of a 16 s round, when
// a press while running has switched the pool to "Plank": the plank drawn
// then is credited in full at once, its "sndGetUp" never sounds, and the
// next round starts with a new draw of its own.
TEST_F(ShoutScheduler, AnExerciseDrawnJustBeforeTheEndLosesItsFollowUp) {
    callOnly({{kTenElbows, 1}}, {.roundSeconds = 16, .restSeconds = 5, .rounds = 2});
    AppState& s = app.st();
    tapStart();
    ear.runFrames(64);
    testing::writeWorkoutRecord(app, kOwnWorkout, {{kPlank, 1}});
    tapStart();  // while running: no sound, the pool is reloaded
    ASSERT_EQ(s.listShout, std::vector<double>{kPlank});
    ASSERT_EQ(s.varRoundTimerRunning, 1);

    ASSERT_TRUE(ear.runUntil([&] { return s.varTimerMode == "rest"; }));
    EXPECT_EQ(s.varLastPlankTime, 15);
    EXPECT_EQ(s.varLastElbows, 10);
    ASSERT_TRUE(ear.runUntil([&] { return isStopped(s); }));
    EXPECT_EQ(ear.shouts(), (std::vector<HeardSound>{
                                at("sndTenElbows", 1, 16 - 2 * kFrame, 5),
                                at("sndNone", 1, 5 - 2 * kFrame, 5),
                                at("sndPlank", 1, 5 - 4 * kFrame, 5),
                                at("sndPlank", 2, 16 - kFrame, 5),
                                at("sndGetUp", 2, 1 - kFrame, 5),
                            }));
    EXPECT_EQ(s.varLastPlankTime, 30);
}

// A plank paused 3 s in, left paused, and resumed with the pool rebuilt from
// a workout that calls only "Two": its own "sndGetUp" comes once the rest of
// its 15 s has run, then the new pool's shout.
TEST_F(ShoutScheduler, APausedExerciseResumesWithItsOwnFollowUp) {
    testing::writeWorkoutRecord(app, kOtherWorkout, {{kTwo, 1}});
    callOnly({{kPlank, 1}}, {.roundSeconds = 60, .rounds = 1});
    AppState& s = app.st();
    tapStart();
    ear.runFrames(64 * 3);
    pauseByHold();
    const double pausedAt = s.varCurrentRoundTime;
    ear.runFrames(64 * 20);
    EXPECT_EQ(ear.shouts().size(), 1u) << "nothing while paused";

    s.varWorkoutId = kOtherWorkout;
    pressStart();
    const std::uint64_t resumed = app.rt().frameNumber();
    EXPECT_EQ(s.listShout, std::vector<double>{kTwo});
    releaseStart();
    ASSERT_TRUE(ear.runUntil([&] { return shoutsNamed("sndTwo").size() == 1; }));

    const auto shouts = ear.shouts();
    ASSERT_EQ(shouts.size(), 3u);
    EXPECT_EQ(shouts[0], at("sndPlank", 1, 60 - 2 * kFrame, 10));
    EXPECT_EQ(shouts[1], at("sndGetUp", 1, 45 - 2 * kFrame, 10));
    EXPECT_EQ(shouts[2], at("sndTwo", 1, 45 - 2 * kFrame - 1.5 - 2 * kFrame, 10));
    // The running time from the resume to the follow-up is what was left of
    // the plank at the pause; the resume frame counts too.
    EXPECT_EQ(static_cast<double>(shouts[1].frame - resumed + 1) * kFrame,
              pausedAt - (45 - 2 * kFrame));
    EXPECT_EQ(s.varLastPlankTime, 15);
    EXPECT_EQ(s.varLastPunches, 2);
}

// A reset drops the call under way: the next running frame draws anew, so
// the old plank's "sndGetUp" never sounds at its old time.
TEST_F(ShoutScheduler, AResetDropsTheCallUnderWay) {
    callOnly({{kPlank, 1}}, {.roundSeconds = 60, .rounds = 1});
    tapStart();
    ear.runFrames(64 * 3);
    pauseByHold();
    const testing::Point reset = testing::centreOf(app, "objResetButton");
    app.pressAt(reset.x, reset.y);
    ear.runFrames(1);
    app.releaseAt(reset.x, reset.y);
    ear.runFrames(1);
    ASSERT_EQ(app.st().varCurrentRoundTime, 60);
    tapStart();
    ASSERT_TRUE(ear.runUntil([&] { return app.st().varCurrentRoundTime < 44; }));
    EXPECT_EQ(ear.shouts(), (std::vector<HeardSound>{
                                at("sndPlank", 1, 60 - 2 * kFrame, 10),
                                at("sndPlank", 1, 60 - 2 * kFrame, 10),
                                at("sndGetUp", 1, 45 - 2 * kFrame, 10),
                            }));
    EXPECT_EQ(app.st().varLastPlankTime, 15) << "the new workout credits only its own plank";
}

// One frame longer than the divided first duration: the first sound and its
// follow-up in that frame, in that order; the draw in the next frame; the
// next first sound in the frame after that.
TEST_F(ShoutScheduler, OneLongFramePlaysTheFirstSoundAndTheFollowUpTogether) {
    callOnly({{kTwo, 1}}, {.roundSeconds = 60, .rounds = 1});
    AppState& s = app.st();
    pressStart();  // draws at once
    ASSERT_EQ(s.varShoutTriggerNeeded, 0);
    const testing::Point start = testing::centreOf(app, "objStartButton");
    app.releaseAt(start.x, start.y);
    ear.runFrames(1, 2500);
    const std::uint64_t longFrame = app.rt().frameNumber();
    EXPECT_EQ(ear.namesInFrame(longFrame), (std::vector<std::string>{"sndTwo", "sndNone"}));
    EXPECT_EQ(s.varLastPunches, 2) << "credited once";
    EXPECT_EQ(s.varShoutTriggerNeeded, 1);

    ear.runFrames(1);
    EXPECT_TRUE(ear.namesInFrame(longFrame + 1).empty());
    EXPECT_EQ(s.varShoutTriggerNeeded, 0);
    EXPECT_EQ(s.varFirstShoutTrigger, s.varCurrentRoundTime) << "drawn in the next frame";
    ear.runFrames(1);
    EXPECT_EQ(ear.namesInFrame(longFrame + 2), std::vector<std::string>{"sndTwo"});
}

// --- Intensities with no meaning --------------------------------------------

struct OddIntensity {
    const char* label;
    double value;
    bool pacedAsOne;  // otherwise only: no endless or undefined trigger
};

std::ostream& operator<<(std::ostream& out, const OddIntensity& c) { return out << c.label; }

class ShoutOddIntensity : public ShoutScheduler,
                          public ::testing::WithParamInterface<OddIntensity> {};

// 0, below 0 or not a number pace and credit the plank as intensity 1.0;
// the value itself stays as it was read, in the app state and in the file.
TEST_P(ShoutOddIntensity, PacesAsOneAndKeepsTheValue) {
    const OddIntensity& c = GetParam();
    callOnly({{kPlank, 1}}, {.roundSeconds = 40, .rounds = 1});
    AppState& s = app.st();
    s.varIntensity = c.value;
    pressStart();
    releaseStart();
    bool finite = true;
    ASSERT_TRUE(ear.runUntil([&] {
        finite = finite && std::isfinite(s.varFirstShoutTrigger) &&
                 std::isfinite(s.varSecondShoutTrigger) && std::isfinite(s.varNextShoutTrigger);
        return s.varTimerMode == "rest";
    }));
    EXPECT_TRUE(finite) << "every trigger of every frame is a finite number";
    EXPECT_TRUE(std::isfinite(s.varLastPlankTime)) << s.varLastPlankTime;

    if (c.pacedAsOne) {
        EXPECT_EQ(ear.shouts(), (std::vector<HeardSound>{
                                    at("sndPlank", 1, 40 - 2 * kFrame, 10),
                                    at("sndGetUp", 1, 25 - 2 * kFrame, 10),
                                    at("sndPlank", 1, 23.5 - 4 * kFrame, 10),
                                    at("sndGetUp", 1, 8.5 - 4 * kFrame, 10),
                                    at("sndPlank", 1, 7 - 6 * kFrame, 10),
                                }));
        EXPECT_EQ(s.varLastPlankTime, 45);
    }
    if (std::isnan(c.value)) {
        EXPECT_TRUE(std::isnan(s.varIntensity));
    } else {
        EXPECT_EQ(s.varIntensity, c.value);
    }
    const auto stored = app.iniValue("intensity", "Intensity");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, platform::formatReal(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    ShoutScheduler, ShoutOddIntensity,
    ::testing::Values(OddIntensity{"Zero", 0.0, true}, OddIntensity{"MinusOne", -1.0, true},
                      OddIntensity{"NotANumber", std::numeric_limits<double>::quiet_NaN(), true},
                      OddIntensity{"MinusInfinity", -std::numeric_limits<double>::infinity(), true},
                      OddIntensity{"SmallestDenormal", std::numeric_limits<double>::denorm_min(),
                                   false},
                      OddIntensity{"Tiny", 1e-300, false}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace vantora
