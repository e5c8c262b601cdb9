// The start and reset controls on the main screen, driven by touches and by
// the Space key on the virtual clock: what a press does in each state of the
// timer, the hold that pauses and its bar, the running indicators, the reset
// control, and a round length of 00:00.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app_state.hpp"
#include "base/stat_counters.hpp"
#include "base/timer_state.hpp"
#include "support/test_app.hpp"
#include "support/timer_phase_names.hpp"
#include "support/workout_setup.hpp"

namespace vantora {
namespace {

using testing::kFrame;
using testing::Listener;
using testing::TestApp;

constexpr int kPlank = 32;  // a 15 s shout: nothing of it sounds in a 3 s round but its start
constexpr double kWorkout = 5;
constexpr int kRoundSeconds = 3;
constexpr int kRestSeconds = 10;
constexpr double kSentinel = -7;  // a trigger value no remaining time falls below

enum class Input { Finger, Space };

const char* name(TimerPhase s) { return testing::phaseName(s); }
const char* name(Input i) { return i == Input::Finger ? "Finger" : "Space"; }

std::vector<platform::Rect> holdBars(TestApp& app) {
    std::vector<platform::Rect> bars;
    for (const auto& r : app.backend().renderer.rects)
        if (r.filled && r.color.r == 128 && r.color.g == 128 && r.color.b == 128)
            bars.push_back(r.rect);
    return bars;
}

// The main screen with a 3 s round, a 10 s rest and two rounds of a workout
// that calls only "Plank"; the cues are off, so that every trigger keeps the
// value it was given and no cue sound mixes with the clicks.
class StartControl : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        testing::setAllCues(app.st(), false);
        testing::writeWorkoutRecord(app, kWorkout, {{kPlank, 1}});
        setUpTheWorkout();
    }

    // The 3 s round, 10 s rest and two rounds, standing Ready.
    void setUpTheWorkout() {
        testing::configureWorkout(app, {.roundSeconds = kRoundSeconds,
                                        .restSeconds = kRestSeconds,
                                        .rounds = 2,
                                        .workoutId = kWorkout});
        ear.skipToNow();
    }

    objStartButton& start() { return testing::startButton(app); }
    platform::Control& resetButton() { return testing::resetButton(app); }
    testing::Point centre(std::string_view control) { return testing::centreOf(app, control); }
    testing::Point off() { return testing::betweenTheControls(app); }
    double counter() { return start().varPauseCounter; }

    void down(Input how = Input::Finger) {
        if (how == Input::Finger)
            app.pressAt(centre("objStartButton").x, centre("objStartButton").y);
        else
            testing::spaceDown(app);
    }
    void up(Input how = Input::Finger) {
        if (how == Input::Finger)
            app.releaseAt(centre("objStartButton").x, centre("objStartButton").y);
        else
            testing::spaceUp(app);
    }
    // Down in one frame, up in the next; the frame number of the press.
    std::uint64_t tap(Input how = Input::Finger) {
        down(how);
        ear.runFrames(1);
        const std::uint64_t pressed = app.rt().frameNumber();
        up(how);
        ear.runFrames(1);
        return pressed;
    }
    void pauseByHold() {
        down();
        ear.runFrames(61);
        up();
        ear.runFrames(1);
        ASSERT_EQ(app.st().varRoundTimerRunning + app.st().varRestTimerRunning, 0);
    }
    // Brings the workout from Ready to `s` by touches on the start control.
    void enter(TimerPhase s) {
        bringTo(s);
        EXPECT_EQ(timerPhase(app.st()), s);
    }
    void bringTo(TimerPhase s) {
        switch (s) {
            case TimerPhase::Ready: return;
            case TimerPhase::RoundRunning:
                tap();
                ear.runFrames(16);
                return;
            case TimerPhase::RoundPaused:
                bringTo(TimerPhase::RoundRunning);
                pauseByHold();
                return;
            case TimerPhase::RestRunning:
                tap();
                ASSERT_TRUE(ear.runUntil([&] { return app.st().varTimerMode == "rest"; }));
                ear.runFrames(16);
                return;
            case TimerPhase::RestPaused:
                bringTo(TimerPhase::RestRunning);
                pauseByHold();
                return;
            case TimerPhase::Stalled: FAIL() << "only a round of no length stalls";
        }
    }

    TestApp app;
    Listener ear{app};
};

// What one press (down and up again) does, by the state it finds.
struct PressCase {
    TimerPhase state;
    bool clicks;
    const char* mode;
    double roundFlag, restFlag;
    bool armsTheFirstRound;  // and clears the last workout's statistics
    int indicators;
};

std::ostream& operator<<(std::ostream& out, const PressCase& c) { return out << name(c.state); }

class StartPressInEachState : public StartControl,
                              public ::testing::WithParamInterface<PressCase> {};

TEST_P(StartPressInEachState, StartsOrResumesOrKeepsRunning) {
    const PressCase& c = GetParam();
    enter(c.state);
    AppState& s = app.st();
    s.varRoundStartTrigger = s.varEndOfRoundWarningTrigger = s.varRepeatingChimeTrigger = kSentinel;
    for (const StatQuantity& q : kStatQuantities) s.*q.last = 3;
    testing::writeWorkoutRecord(app, kWorkout, {{kPlank, 2}});  // the press must load this
    const double roundTimeBefore = s.varCurrentRoundTime;

    down();
    ear.runFrames(1);
    const std::uint64_t pressed = app.rt().frameNumber();

    EXPECT_EQ(ear.namesInFrame(pressed),
              c.clicks ? std::vector<std::string>{"sndButton"} : std::vector<std::string>{});
    EXPECT_EQ(s.varTimerMode, c.mode);
    EXPECT_EQ(s.varRoundTimerRunning, c.roundFlag);
    EXPECT_EQ(s.varRestTimerRunning, c.restFlag);
    EXPECT_EQ(s.listShout, (std::vector<double>{kPlank, kPlank})) << "the record is reloaded";
    if (c.armsTheFirstRound) {
        EXPECT_EQ(s.varRoundStartTrigger, kRoundSeconds);
        EXPECT_EQ(s.varEndOfRoundWarningTrigger, 5);
        EXPECT_EQ(s.varRepeatingChimeTrigger, kRoundSeconds - 7);
    } else {
        EXPECT_EQ(s.varRoundStartTrigger, kSentinel);
        EXPECT_EQ(s.varEndOfRoundWarningTrigger, kSentinel);
        EXPECT_EQ(s.varRepeatingChimeTrigger, kSentinel);
    }
    for (const StatQuantity& q : kStatQuantities)
        EXPECT_EQ(s.*q.last, c.armsTheFirstRound ? 0 : 3) << "Last" << q.name;
    // The countdown that the press set running has counted its frame.
    if (c.roundFlag != 0 && c.state != TimerPhase::Ready) {
        EXPECT_DOUBLE_EQ(s.varCurrentRoundTime, roundTimeBefore - kFrame);
    }

    EXPECT_EQ(testing::runningIndicators(app), c.indicators);
    for (platform::Control* indicator : app.rt().find("objTimerRunningAnimation")) {
        EXPECT_EQ(indicator->x, 0);
        EXPECT_EQ(indicator->y, 1168);
    }
    EXPECT_EQ(start().frame, 1) << "the start control's running look";
    EXPECT_EQ(resetButton().frame, 1) << "the reset control's disabled look";

    up();
    ear.runFrames(1);
    EXPECT_EQ(counter(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    StartControl, StartPressInEachState,
    ::testing::Values(PressCase{TimerPhase::Ready, true, "round", 1, 0, true, 1},
                      PressCase{TimerPhase::RoundPaused, true, "round", 1, 0, false, 1},
                      PressCase{TimerPhase::RestPaused, true, "rest", 0, 1, false, 1},
                      PressCase{TimerPhase::RoundRunning, false, "round", 1, 0, false, 2},
                      PressCase{TimerPhase::RestRunning, false, "rest", 0, 1, false, 2}),
    [](const auto& info) { return std::string(name(info.param.state)); });

// The hold: by finger on the control, or by holding Space down.
class StartHold : public StartControl, public ::testing::WithParamInterface<Input> {};

// Holding on while a round runs, for 60 frames (the press only adds an
// indicator) or for 61 (the 61st frame pauses), then letting go over it.
struct HoldCase {
    Input how;
    int frames;
};

class StartHoldLength : public StartControl, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(StartHoldLength, SixtyOneFramesPauseSixtyDoNot) {
    const auto [how, frames] = GetParam();
    enter(TimerPhase::RoundRunning);
    down(how);
    ear.runFrames(frames);
    const AppState& s = app.st();
    if (frames <= 60) {
        EXPECT_EQ(s.varRoundTimerRunning, 1);
        EXPECT_EQ(counter(), frames);
        EXPECT_EQ(testing::runningIndicators(app), 2) << "the press only added one";
        EXPECT_EQ(start().frame, 1);
        EXPECT_EQ(resetButton().frame, 1);
    } else {
        EXPECT_EQ(s.varRoundTimerRunning, 0);
        EXPECT_EQ(counter(), -1000000);
        EXPECT_EQ(testing::runningIndicators(app), 0) << "a pause removes every one";
        EXPECT_EQ(start().frame, 0);
        EXPECT_EQ(resetButton().frame, 0);
    }
    up(how);
    ear.runFrames(1);
    EXPECT_EQ(counter(), 0) << "released over the control";
    EXPECT_EQ(s.varRoundTimerRunning, frames <= 60 ? 1 : 0);
    EXPECT_EQ(ear.names(), (std::vector<std::string>{"sndButton", "sndPlank"}))
        << "the first tap's click and the first shout; the hold itself is silent";
}

INSTANTIATE_TEST_SUITE_P(StartControl, StartHoldLength,
                         ::testing::Values(HoldCase{Input::Finger, 60}, HoldCase{Input::Finger, 61},
                                           HoldCase{Input::Space, 60}, HoldCase{Input::Space, 61}),
                         [](const auto& info) {
                             return std::string(name(info.param.how)) +
                                    std::to_string(info.param.frames);
                         });

// Held on from Ready: the press starts the round and the 61st frame of the
// same hold pauses it, before the countdown of that frame, as the input of a
// frame comes before its per-frame work. So the round has counted 60 frames.
TEST_P(StartHold, FromReadyStartsOnThePressAndPausesOnTheSixtyFirstFrame) {
    down(GetParam());
    ear.runFrames(1);
    const std::uint64_t pressed = app.rt().frameNumber();
    ear.runFrames(60);
    const AppState& s = app.st();
    EXPECT_EQ(s.varRoundTimerRunning, 0);
    EXPECT_EQ(s.varTimerMode, "round");
    EXPECT_EQ(s.varCurrentRoundTime, kRoundSeconds - 60 * kFrame);
    EXPECT_EQ(ear.namesInFrame(pressed), std::vector<std::string>{"sndButton"});
    EXPECT_EQ(ear.names(), (std::vector<std::string>{"sndButton", "sndPlank"}));
}

TEST_P(StartHold, TheBarShowsTheCountFromFourFramesOn) {
    enter(TimerPhase::RoundRunning);
    const platform::Rect control = app.rt().bounds(start());
    ASSERT_GT(control.w, 0);
    down(GetParam());
    for (int k = 1; k <= 60; ++k) {
        ear.runFrames(1);
        const auto bars = holdBars(app);
        if (k <= 3) {
            EXPECT_TRUE(bars.empty()) << "count " << k;
            continue;
        }
        ASSERT_EQ(bars.size(), 1u) << "count " << k;
        // 10 units high, from 20 to 10 units above the control's top edge,
        // from its left edge, the whole control's width at a count of 60.
        EXPECT_EQ(bars[0].x, control.x) << k;
        EXPECT_EQ(bars[0].y, control.y - 20) << k;
        EXPECT_EQ(bars[0].h, 10) << k;
        EXPECT_DOUBLE_EQ(bars[0].w, k * control.w / 60) << k;
    }
    ear.runFrames(1);  // the 61st frame pauses
    EXPECT_TRUE(holdBars(app).empty());
    ear.runFrames(100);
    EXPECT_TRUE(holdBars(app).empty()) << "the rest of the paused hold shows no bar";
}

TEST_P(StartHold, APauseDoesNotActAgainInTheSameHold) {
    enter(TimerPhase::RoundRunning);
    down(GetParam());
    ear.runFrames(61);
    const double pausedAt = app.st().varCurrentRoundTime;
    ear.clear();
    ear.runFrames(300);
    EXPECT_EQ(app.st().varRoundTimerRunning, 0);
    EXPECT_EQ(app.st().varCurrentRoundTime, pausedAt);
    EXPECT_TRUE(ear.heard().empty());
    EXPECT_EQ(counter(), -1000000 + 300);

    up(GetParam());
    ear.runFrames(1);
    EXPECT_EQ(counter(), 0);
    const std::uint64_t pressed = tap(GetParam());
    EXPECT_EQ(app.st().varRoundTimerRunning, 1) << "the next press resumes";
    EXPECT_EQ(ear.namesInFrame(pressed), std::vector<std::string>{"sndButton"});
}

TEST_P(StartHold, EachPressWhileRunningAddsAnIndicatorAndAPauseRemovesThemAll) {
    enter(TimerPhase::RoundRunning);
    ASSERT_EQ(testing::runningIndicators(app), 1);
    ear.clear();
    for (int presses = 1; presses <= 3; ++presses) {
        tap(GetParam());
        EXPECT_EQ(testing::runningIndicators(app), 1 + presses);
    }
    EXPECT_TRUE(ear.heard().empty()) << "presses while running are silent";
    for (platform::Control* indicator : app.rt().find("objTimerRunningAnimation")) {
        EXPECT_EQ(indicator->x, 0);
        EXPECT_EQ(indicator->y, 1168);
    }
    EXPECT_EQ(app.st().varRoundTimerRunning, 1);

    down(GetParam());
    ear.runFrames(61);
    EXPECT_EQ(testing::runningIndicators(app), 0);
    up(GetParam());
    ear.runFrames(1);
    tap(GetParam());
    EXPECT_EQ(testing::runningIndicators(app), 1) << "a resume adds one again";
}

INSTANTIATE_TEST_SUITE_P(StartControl, StartHold, ::testing::Values(Input::Finger, Input::Space),
                         [](const auto& info) { return std::string(name(info.param)); });

// The app stands still (frames a backend may skip change nothing) exactly
// while no timer runs: ready or paused, not while a round or a rest counts.
TEST_F(StartControl, TheAppStandsStillOnlyWhileNoTimerRuns) {
    for (const TimerPhase phase :
         {TimerPhase::Ready, TimerPhase::RoundRunning, TimerPhase::RoundPaused,
          TimerPhase::RestRunning, TimerPhase::RestPaused}) {
        SCOPED_TRACE(name(phase));
        setUpTheWorkout();
        enter(phase);
        ear.runFrames(1);
        const bool running = phase == TimerPhase::RoundRunning || phase == TimerPhase::RestRunning;
        EXPECT_EQ(app.rt().standsStill(), !running);
    }
}

// A hold is the finger's while it stays on the control: slid off, it leaves
// no bar, and the next hold needs its full 61 frames again.
TEST_F(StartControl, ASlideOffEndsTheHold) {
    enter(TimerPhase::RoundRunning);
    down();
    ear.runFrames(30);
    app.moveTo(off().x, off().y);
    ear.runFrames(20);
    EXPECT_EQ(counter(), 0);
    EXPECT_TRUE(holdBars(app).empty());
    app.releaseAt(off().x, off().y);
    ear.runFrames(1);

    down();
    ear.runFrames(60);
    EXPECT_EQ(app.st().varRoundTimerRunning, 1) << "60 frames of the second hold do not pause";
    ear.runFrames(1);
    EXPECT_EQ(app.st().varRoundTimerRunning, 0) << "its 61st does";
}

TEST_F(StartControl, SlidingBackOnStartsTheHoldAfresh) {
    enter(TimerPhase::RoundRunning);
    down();
    ear.runFrames(40);
    app.moveTo(off().x, off().y);
    ear.runFrames(10);
    app.moveTo(centre("objStartButton").x, centre("objStartButton").y);
    ear.runFrames(60);
    EXPECT_EQ(counter(), 60);
    EXPECT_EQ(app.st().varRoundTimerRunning, 1);
    ear.runFrames(1);
    EXPECT_EQ(app.st().varRoundTimerRunning, 0);
}

// A hold that paused and then slid off is over when it lifts elsewhere: the
// next press resumes, and the next long hold pauses again.
TEST_F(StartControl, AfterAPausingHoldLiftedElsewhereTheNextHoldPausesAgain) {
    enter(TimerPhase::RoundRunning);
    down();
    ear.runFrames(61);
    ASSERT_EQ(app.st().varRoundTimerRunning, 0);
    app.moveTo(off().x, off().y);
    ear.runFrames(70);
    EXPECT_EQ(app.st().varRoundTimerRunning, 0) << "the same touch does not act again";
    app.releaseAt(off().x, off().y);
    ear.runFrames(1);
    EXPECT_TRUE(holdBars(app).empty());

    down();
    ear.runFrames(1);
    EXPECT_EQ(app.st().varRoundTimerRunning, 1) << "the press resumes";
    ear.runFrames(60);
    EXPECT_EQ(app.st().varRoundTimerRunning, 0) << "the 61st frame of its hold pauses";
}

// A hold whose 61st frame comes right after the rest ends finds round 2 at
// its full length: the pause arms round 2's cues again, but only a workout
// that begins in round 1 clears the last workout's statistics.
TEST_F(StartControl, APauseAtTheStartOfRoundTwoKeepsTheLastWorkout) {
    AppState& s = app.st();
    tap();
    ASSERT_TRUE(ear.runUntil(
        [&] { return s.varTimerMode == "rest" && s.varCurrentRestTime <= 60 * kFrame; }));
    ASSERT_EQ(s.varCurrentRestTime, 60 * kFrame) << "the rest ends 60 frames from now";
    const double lastMinutes = s.varLastMinutes;
    ASSERT_EQ(s.varLastRounds, 1);
    ASSERT_GT(lastMinutes, 0);

    down();
    ear.runFrames(61);
    EXPECT_EQ(s.varTimerMode, "round");
    EXPECT_EQ(s.varCurrentRoundNumber, 2);
    EXPECT_EQ(s.varCurrentRoundTime, kRoundSeconds);
    EXPECT_EQ(s.varRoundTimerRunning, 0) << "paused before round 2 counted";
    EXPECT_EQ(s.varRoundStartTrigger, kRoundSeconds);
    EXPECT_EQ(s.varLastRounds, 1);
    EXPECT_EQ(s.varLastMinutes, lastMinutes);
    up();
    ear.runFrames(1);
    tap();
    EXPECT_EQ(s.varRoundTimerRunning, 1);
    EXPECT_EQ(s.varLastRounds, 1);
}

// A finger and Space holding the control at once still count one frame of
// hold per frame.
TEST_F(StartControl, AFingerAndSpaceTogetherCountEachFrameOnce) {
    enter(TimerPhase::RoundRunning);
    down(Input::Finger);
    down(Input::Space);
    ear.runFrames(30);
    EXPECT_EQ(counter(), 30);
    EXPECT_EQ(testing::runningIndicators(app), 3) << "two presses while running";
    ear.runFrames(31);
    EXPECT_EQ(app.st().varRoundTimerRunning, 0);
}

// A pause in a round marks the main screen in the menu bar again; a pause in
// a rest leaves the menu bar as it is.
TEST_F(StartControl, ARoundPauseResetsTheMenuBarARestPauseDoesNot) {
    for (TimerPhase running : {TimerPhase::RoundRunning, TimerPhase::RestRunning}) {
        SCOPED_TRACE(name(running));
        setUpTheWorkout();
        enter(running);
        const platform::Control* menu = app.rt().first("objMenuBackground");
        ASSERT_NE(menu, nullptr);
        app.st().varMenuHighlight = 3;
        pauseByHold();
        EXPECT_EQ(menu->frame, running == TimerPhase::RoundRunning ? 0 : 3);
    }
}

// A tap on the running control's pause sign does not pause; the running look
// says what does: "Hold to pause" under the control, above the running
// indicator. The idle look (ready or paused) has no such words.
TEST_F(StartControl, TheRunningLookSaysThatAHoldPauses) {
    for (TimerPhase state : {TimerPhase::Ready, TimerPhase::RoundRunning, TimerPhase::RoundPaused,
                             TimerPhase::RestRunning, TimerPhase::RestPaused}) {
        SCOPED_TRACE(name(state));
        setUpTheWorkout();
        enter(state);
        const auto* hint = app.drawnText("Hold to pause");
        if (state != TimerPhase::RoundRunning && state != TimerPhase::RestRunning) {
            EXPECT_EQ(hint, nullptr);
            continue;
        }
        ASSERT_NE(hint, nullptr);
        const platform::Rect control = app.rt().bounds(start());
        const platform::Size size =
            app.backend().renderer.measureScaledText(hint->font, hint->scale, hint->text);
        EXPECT_GE(hint->x, control.x);
        EXPECT_LE(hint->x + size.w, control.x + control.w);
        EXPECT_GE(hint->y, control.y + control.h) << "under the control";
        const platform::Control* indicator = app.rt().first("objTimerRunningAnimation");
        ASSERT_NE(indicator, nullptr);
        EXPECT_LE(hint->y + size.h, indicator->y) << "above the running indicator";
    }
}

// A keyboard that repeats sends KeyDown again while the key stays down; the
// backend never passes those on, and a second KeyDown without a KeyUp is
// not a new press either: it neither adds an indicator nor restarts the hold.
TEST_F(StartControl, ASecondSpaceDownWithoutUpIsNoNewPress) {
    enter(TimerPhase::RoundRunning);
    testing::spaceDown(app);
    ear.runFrames(10);
    ASSERT_EQ(testing::runningIndicators(app), 2);
    for (int repeat = 0; repeat < 5; ++repeat) {
        testing::spaceDown(app);
        ear.runFrames(10);
    }
    EXPECT_EQ(testing::runningIndicators(app), 2);
    EXPECT_EQ(counter(), 60);
    EXPECT_EQ(app.st().varRoundTimerRunning, 1);
    ear.runFrames(1);
    EXPECT_EQ(app.st().varRoundTimerRunning, 0) << "the 61st frame since the first KeyDown";
    testing::spaceUp(app);
    ear.runFrames(1);
    EXPECT_EQ(counter(), 0);
    testing::spaceUp(app);  // an unmatched KeyUp does nothing
    ear.runFrames(1);
    EXPECT_EQ(app.st().varRoundTimerRunning, 0);
}

// Reset acts only while the timer stands still; then it clicks twice in the
// frame of the press (its own click and the reset routine's) and puts the
// workout back to Ready at round 1.
class ResetPressInEachState : public StartControl,
                              public ::testing::WithParamInterface<TimerPhase> {};

TEST_P(ResetPressInEachState, ActsOnlyWhileStopped) {
    const TimerPhase state = GetParam();
    enter(state);
    const bool running = state == TimerPhase::RoundRunning || state == TimerPhase::RestRunning;
    AppState& s = app.st();
    const std::string modeBefore = s.varTimerMode;

    app.pressAt(centre("objResetButton").x, centre("objResetButton").y);
    ear.runFrames(1);
    const std::uint64_t pressed = app.rt().frameNumber();
    app.releaseAt(centre("objResetButton").x, centre("objResetButton").y);
    ear.runFrames(1);

    if (running) {
        EXPECT_TRUE(ear.namesInFrame(pressed).empty());
        EXPECT_EQ(s.varTimerMode, modeBefore);
        EXPECT_EQ(s.varRoundTimerRunning + s.varRestTimerRunning, 1);
        EXPECT_EQ(testing::resetButton(app).frame, 1);
        return;
    }
    EXPECT_EQ(ear.namesInFrame(pressed), (std::vector<std::string>{"sndButton", "sndButton"}));
    EXPECT_EQ(s.varTimerMode, "round");
    EXPECT_EQ(s.varRoundTimerRunning, 0);
    EXPECT_EQ(s.varRestTimerRunning, 0);
    EXPECT_EQ(s.varCurrentRoundNumber, 1);
    EXPECT_EQ(s.varCurrentRoundTime, kRoundSeconds);
    EXPECT_EQ(s.varCurrentRestTime, kRestSeconds);
    EXPECT_EQ(testing::resetButton(app).frame, 0);
    EXPECT_EQ(start().frame, 0);
}

INSTANTIATE_TEST_SUITE_P(StartControl, ResetPressInEachState,
                         ::testing::Values(TimerPhase::Ready, TimerPhase::RoundPaused,
                                           TimerPhase::RestPaused, TimerPhase::RoundRunning,
                                           TimerPhase::RestRunning),
                         [](const auto& info) { return std::string(name(info.param)); });

// A round length of 00:00 (only from a hand-edited file). The first press
// arms the round and sets the round flag, but the mode turns to "rest" as no
// round time is left, so nothing counts; the second press (no click: a flag
// is set) runs the rest. The first round never counts, as it never ran down;
// each later round ends in the frame after it began and counts; every rest
// runs in full.
TEST_F(StartControl, ARoundLengthOfZeroRunsOnRests) {
    constexpr int kRest = 3;
    constexpr int kRestFrames = kRest * 64;
    testing::configureWorkout(
        app, {.roundSeconds = 0, .restSeconds = kRest, .rounds = 3, .workoutId = kWorkout});
    ear.skipToNow();
    AppState& s = app.st();
    s.varEndOfRoundToggle = 1;  // the one cue left on marks each round's end
    s.varLastPunches = 3;

    tap();
    EXPECT_EQ(s.varTimerMode, "rest");
    EXPECT_EQ(s.varRoundTimerRunning, 1);
    EXPECT_EQ(s.varRestTimerRunning, 0);
    EXPECT_EQ(timerPhase(s), TimerPhase::Stalled);
    EXPECT_EQ(s.varLastPunches, 0);
    EXPECT_EQ(s.varRoundStartTrigger, 0);
    ear.runFrames(100);
    EXPECT_EQ(s.varCurrentRestTime, kRest) << "nothing counts down before the second press";
    EXPECT_EQ(s.varCurrentRoundTime, 0);

    ear.clear();
    down();
    ear.runFrames(1);
    const std::uint64_t second = app.rt().frameNumber();
    up();
    EXPECT_EQ(s.varRestTimerRunning, 1);
    EXPECT_EQ(s.varTimerMode, "rest");
    EXPECT_EQ(timerPhase(s), TimerPhase::RestRunning);
    EXPECT_TRUE(ear.namesInFrame(second).empty()) << "the round flag is set, so no click";

    ASSERT_TRUE(ear.runUntil([&] { return s.varRoundTimerRunning + s.varRestTimerRunning == 0; },
                             10 * kRestFrames));
    const std::uint64_t ready = app.rt().frameNumber();
    // Rests 1, 2 and 3 of kRestFrames each, and one frame for each of the
    // rounds 2 and 3 between them.
    EXPECT_EQ(ready - second + 1, 3u * kRestFrames + 2);
    std::vector<std::uint64_t> roundEnds;
    for (const auto& h : ear.heard()) {
        EXPECT_EQ(h.name, "sndBoxingEndOfRound");
        EXPECT_EQ(h.restTime, kRest) << "each rest starts in full";
        roundEnds.push_back(h.frame - second);
    }
    EXPECT_EQ(roundEnds, (std::vector<std::uint64_t>{kRestFrames, 2 * kRestFrames + 1}));
    EXPECT_EQ(s.varLastRounds, 2);
    EXPECT_EQ(s.varTimerMode, "round");
    EXPECT_EQ(timerPhase(s), TimerPhase::Ready);
    EXPECT_EQ(s.varCurrentRoundNumber, 1);
    EXPECT_EQ(testing::runningIndicators(app), 0);
}

// The main screen entered again, by each way that leads back to it, and a
// workout started there: the back key while it runs leaves the main screen
// where it is (the exit question comes up over it, and a "no" lets the round
// go on); a paused workout is left and found again paused.
struct WayBack {
    const char* name;
    ScreenId screenLeftFor;  // the last screen before the main screen
    bool byCancel;           // back on the main screen by Cancel, else by the back key
};

std::ostream& operator<<(std::ostream& out, const WayBack& w) { return out << w.name; }

class ReEntry : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        testing::setAllCues(app.st(), false);
        testing::configureWorkout(app, {.roundSeconds = 30, .restSeconds = 10, .rounds = 2});
    }

    // From the main screen to `way.screenLeftFor` and back the way `way` says.
    void comeBack(const WayBack& way) {
        app.open(way.screenLeftFor);
        returnToMain(way);
    }
    void returnToMain(const WayBack& way) {
        if (way.byCancel)
            app.tap("objCancel");
        else
            app.back();
        ear.runFrames(2);  // the frame that leaves, and the main screen's first
        ASSERT_EQ(app.screenId(), ScreenId::rmMain);
    }

    // The main screen entered again the way `way` says, a workout started
    // there with Space and brought to `state`, then the back key and a "no"
    // to the exit question. A paused workout has been left then: it is
    // entered again the same way.
    void startOnAReenteredMainScreenAndGoBack(const WayBack& way, TimerPhase state) {
        comeBack(way);
        testing::spaceDown(app);
        ear.runFrames(1);
        testing::spaceUp(app);
        ear.runFrames(1);
        if (state == TimerPhase::RestRunning || state == TimerPhase::RestPaused) {
            ASSERT_TRUE(ear.runUntil([&] { return app.st().varTimerMode == "rest"; }));
        }
        ear.runFrames(30);
        const bool paused = state == TimerPhase::RoundPaused || state == TimerPhase::RestPaused;
        if (paused) testing::holdStartToPause(app, ear);
        app.back();
        ear.runFrames(1);
        ASSERT_EQ(app.screenId(), paused ? way.screenLeftFor : ScreenId::rmMain);
        ASSERT_FALSE(app.backend().dialogs.questions.empty());
        app.answer(app.backend().dialogs.questions.back().first, false);
        ear.runFrames(1);
        if (paused) returnToMain(way);
        ear.clear();
    }

    bool drewPicture(const char* picture, int frame) {
        for (const auto& p : app.backend().renderer.pictures)
            if (p.picture == picture && p.frame == frame) return true;
        return false;
    }

    // R on the keyboard, then a tap on the reset control.
    void tryToReset() {
        app.rt().pushInput({platform::InputEvent::Kind::KeyDown, 0, 0, 0, false, platform::Key::R});
        ear.runFrames(1);
        app.rt().pushInput({platform::InputEvent::Kind::KeyUp, 0, 0, 0, false, platform::Key::R});
        ear.runFrames(1);
        const testing::Point reset = testing::centreOf(app, "objResetButton");
        app.pressAt(reset.x, reset.y);
        ear.runFrames(1);
        app.releaseAt(reset.x, reset.y);
        ear.runFrames(1);
    }

    TestApp app;
    Listener ear{app};
};

class ReEnteredMainScreen : public ReEntry, public ::testing::WithParamInterface<WayBack> {};

TEST_P(ReEnteredMainScreen, BackLeavesARunningRoundRunningThere) {
    startOnAReenteredMainScreenAndGoBack(GetParam(), TimerPhase::RoundRunning);
    AppState& s = app.st();
    ASSERT_EQ(s.varRoundTimerRunning, 1);
    EXPECT_EQ(testing::startButton(app).frame, 1) << "the running look";
    EXPECT_TRUE(drewPicture("sprStartButton", 1));
    EXPECT_EQ(testing::runningIndicators(app), 1);
    EXPECT_TRUE(
        drewPicture("sprTimerRunningAnimation", app.rt().first("objTimerRunningAnimation")->frame));
    EXPECT_EQ(testing::resetButton(app).frame, 1) << "the disabled look";
    EXPECT_EQ(dynamic_cast<objResetButton&>(testing::resetButton(app)).varResetEnabled, 0);

    const double before = s.varCurrentRoundTime;
    tryToReset();
    EXPECT_TRUE(ear.heard().empty()) << "not even the click";
    EXPECT_EQ(s.varRoundTimerRunning, 1);
    EXPECT_LT(s.varCurrentRoundTime, before) << "the round keeps counting down";
    EXPECT_EQ(testing::runningIndicators(app), 1);
}

INSTANTIATE_TEST_SUITE_P(
    StartControl, ReEnteredMainScreen,
    ::testing::Values(WayBack{"BackFromStatistics", ScreenId::rmStats, false},
                      WayBack{"BackFromSettings", ScreenId::rmSettings, false},
                      WayBack{"BackFromParameters", ScreenId::rmWorkoutParameterSet, false},
                      WayBack{"CancelOnParameters", ScreenId::rmWorkoutParameterSet, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The same in the other states a workout can be in: a running rest stays
// running on the main screen too; a paused round or rest, left and entered
// again, shows the idle look, and its reset control works.
TEST_F(ReEntry, ARunningRestShowsRunningAPausedWorkoutCanBeReset) {
    for (TimerPhase state :
         {TimerPhase::RestRunning, TimerPhase::RoundPaused, TimerPhase::RestPaused}) {
        SCOPED_TRACE(name(state));
        testing::configureWorkout(app, {.roundSeconds = 30, .restSeconds = 10, .rounds = 2});
        ear.skipToNow();
        startOnAReenteredMainScreenAndGoBack({"BackFromStatistics", ScreenId::rmStats, false},
                                             state);
        const bool running = state == TimerPhase::RestRunning;
        AppState& s = app.st();
        EXPECT_EQ(testing::startButton(app).frame, running ? 1 : 0);
        EXPECT_EQ(testing::runningIndicators(app), running ? 1 : 0);
        EXPECT_EQ(testing::resetButton(app).frame, running ? 1 : 0);

        const double rest = s.varCurrentRestTime;
        tryToReset();
        if (running) {
            EXPECT_TRUE(ear.heard().empty());
            EXPECT_EQ(s.varRestTimerRunning, 1);
            EXPECT_LT(s.varCurrentRestTime, rest);
        } else {
            EXPECT_EQ(ear.names(), (std::vector<std::string>{"sndButton", "sndButton", "sndButton",
                                                             "sndButton"}))
                << "R and the tap each reset, with two clicks";
            EXPECT_EQ(s.varCurrentRoundTime, 30);
            EXPECT_EQ(s.varCurrentRestTime, 10);
            EXPECT_EQ(s.varTimerMode, "round");
        }
    }
}

}  // namespace
}  // namespace vantora
