// The system's media controls as a remote on the main screen: what each
// outside command does in each phase of the timer, a pause from outside
// against a hold on Start in a twin app, and what the app tells the media
// controls (the status, the workout's name, "Round 2 of 3", the length).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/media_remote.hpp"
#include "base/app_state.hpp"
#include "base/stat_counters.hpp"
#include "base/timer_state.hpp"
#include "support/test_app.hpp"
#include "support/timer_phase_names.hpp"
#include "support/workout_setup.hpp"

namespace vantora {
namespace {

using platform::MediaCommand;
using platform::NowPlaying;
using platform::PlaybackStatus;
using testing::Listener;
using testing::TestApp;
using enum TimerPhase;

constexpr int kPlank = 32;
constexpr double kWorkout = 5;
constexpr int kRoundSeconds = 3;
constexpr int kRestSeconds = 10;
constexpr double kRounds = 2;

const char* commandName(MediaCommand c) {
    constexpr const char* kNames[] = {"Play", "Pause", "PlayPause", "Stop"};
    return kNames[static_cast<int>(c)];
}

void sendMedia(TestApp& app, Listener& ear, MediaCommand command) {
    platform::InputEvent event;
    event.kind = platform::InputEvent::Kind::Media;
    event.media = command;
    app.backend().send(event);
    ear.runFrames(1);
}

// The main screen with a 3 s round, a 10 s rest and two rounds of a workout
// that calls only "Plank", the cues off, standing Ready.
struct RemoteApp {
    RemoteApp() {
        app.startUp();
        testing::setAllCues(app.st(), false);
        testing::writeWorkoutRecord(app, kWorkout, {{kPlank, 1}});
        testing::configureWorkout(app, {.roundSeconds = kRoundSeconds,
                                        .restSeconds = kRestSeconds,
                                        .rounds = kRounds,
                                        .workoutId = kWorkout});
        ear.skipToNow();
    }

    // From Ready by touches on the start control.
    void bringTo(TimerPhase phase) {
        const bool rest = phase == RestRunning || phase == RestPaused;
        if (phase == Ready) return;
        testing::tapStart(app, ear);
        if (rest) {
            ASSERT_TRUE(ear.runUntil([&] { return app.st().varTimerMode == "rest"; }));
        }
        ear.runFrames(16);
        if (phase == RoundPaused || phase == RestPaused) testing::holdStartToPause(app, ear);
        ASSERT_EQ(timerPhase(app.st()), phase);
    }

    TestApp app;
    Listener ear{app};
};

struct CommandCase {
    TimerPhase from;
    MediaCommand command;
    TimerPhase to;
    int clicks;  // the start control's click; the reset control and its routine click each
};

std::ostream& operator<<(std::ostream& out, const CommandCase& c) {
    return out << testing::phaseName(c.from) << " + " << commandName(c.command);
}

class OutsideCommand : public ::testing::TestWithParam<CommandCase> {};

// Play starts or resumes as a tap on Start does, Pause pauses as the hold
// does while a round or a rest counts down, PlayPause is the one or the
// other, Stop resets only a timer that stands still. A command that does
// nothing leaves the running round as it was: no click, no second running
// indicator (which a tap while running adds).
TEST_P(OutsideCommand, ActsAsTheStartAndResetControls) {
    const CommandCase& c = GetParam();
    RemoteApp r;
    r.bringTo(c.from);
    const double roundNumber = r.app.st().varCurrentRoundNumber;
    const int indicators = testing::runningIndicators(r.app);
    r.ear.clear();

    sendMedia(r.app, r.ear, c.command);
    const std::uint64_t frame = r.app.rt().frameNumber();

    const AppState& s = r.app.st();
    EXPECT_EQ(timerPhase(s), c.to);
    EXPECT_EQ(r.ear.namesInFrame(frame), std::vector<std::string>(c.clicks, "sndButton"));
    const bool running = timerRunning(s);
    EXPECT_EQ(testing::startButton(r.app).frame, running ? 1 : 0);
    EXPECT_EQ(testing::resetButton(r.app).frame, running ? 1 : 0);
    if (c.to == c.from && running) {
        EXPECT_EQ(testing::runningIndicators(r.app), indicators);
    } else {
        EXPECT_EQ(testing::runningIndicators(r.app), running ? 1 : 0);
    }
    EXPECT_EQ(s.varCurrentRoundNumber, c.to == Ready ? 1 : roundNumber);
}

constexpr CommandCase kCommandCases[] = {
    {Ready, MediaCommand::Play, RoundRunning, 1},
    {Ready, MediaCommand::PlayPause, RoundRunning, 1},
    {Ready, MediaCommand::Pause, Ready, 0},
    {RoundRunning, MediaCommand::Play, RoundRunning, 0},
    {RoundRunning, MediaCommand::Pause, RoundPaused, 0},
    {RoundRunning, MediaCommand::PlayPause, RoundPaused, 0},
    {RoundRunning, MediaCommand::Stop, RoundRunning, 0},
    {RoundPaused, MediaCommand::Play, RoundRunning, 1},
    {RoundPaused, MediaCommand::PlayPause, RoundRunning, 1},
    {RoundPaused, MediaCommand::Pause, RoundPaused, 0},
    {RoundPaused, MediaCommand::Stop, Ready, 2},
    {RestRunning, MediaCommand::Pause, RestPaused, 0},
    {RestRunning, MediaCommand::PlayPause, RestPaused, 0},
    {RestRunning, MediaCommand::Stop, RestRunning, 0},
    {RestPaused, MediaCommand::Play, RestRunning, 1},
    {RestPaused, MediaCommand::Stop, Ready, 2},
};

INSTANTIATE_TEST_SUITE_P(MediaRemote, OutsideCommand, ::testing::ValuesIn(kCommandCases),
                         [](const auto& info) {
                             return std::string(testing::phaseName(info.param.from)) +
                                    commandName(info.param.command);
                         });

// What the two apps must agree on: the timer, the triggers, the shouts and
// the statistics, and the looks of the main screen's controls.
struct Compared {
    const char* name;
    double AppState::*value;
};

constexpr Compared kCompared[] = {
    {"RoundTimerRunning", &AppState::varRoundTimerRunning},
    {"RestTimerRunning", &AppState::varRestTimerRunning},
    {"CurrentRoundNumber", &AppState::varCurrentRoundNumber},
    {"CurrentRoundTime", &AppState::varCurrentRoundTime},
    {"CurrentRestTime", &AppState::varCurrentRestTime},
    {"RoundStartTrigger", &AppState::varRoundStartTrigger},
    {"EndOfRoundWarningTrigger", &AppState::varEndOfRoundWarningTrigger},
    {"RepeatingChimeTrigger", &AppState::varRepeatingChimeTrigger},
    {"NextShoutTrigger", &AppState::varNextShoutTrigger},
    {"ShoutCount", &AppState::varShoutCount},
};

int lookOf(TestApp& app, std::string_view control) { return app.rt().first(control)->frame; }

void expectSameState(TestApp& a, TestApp& b) {
    const AppState& s = a.st();
    const AppState& t = b.st();
    EXPECT_EQ(s.varTimerMode, t.varTimerMode);
    for (const Compared& c : kCompared) EXPECT_EQ(s.*c.value, t.*c.value) << c.name;
    EXPECT_EQ(s.listShout, t.listShout);
    for (const StatQuantity& q : kStatQuantities) {
        EXPECT_EQ(s.*q.total, t.*q.total) << "Total" << q.name;
        EXPECT_EQ(s.*q.last, t.*q.last) << "Last" << q.name;
    }
    for (const char* control : {"objStartButton", "objResetButton", "objMenuBackground"})
        EXPECT_EQ(lookOf(a, control), lookOf(b, control)) << control;
    EXPECT_EQ(testing::runningIndicators(a), testing::runningIndicators(b));
    EXPECT_EQ(a.soundNames(), b.soundNames());
}

// Twin apps on the same seed: one is held on Start for 61 frames, the other
// is tapped on the same frame (a press while running does what the hold's
// first frame does) and told Pause from outside on the hold's 61st frame.
// Then both resume, one by a tap and one by Play, and run on.
TEST(MediaRemote, APauseFromOutsideIsTheHoldsPauseAndPlayItsResume) {
    RemoteApp held, told;
    for (RemoteApp* r : {&held, &told}) r->bringTo(RoundRunning);
    testing::pressStart(held.app, held.ear);
    testing::tapStart(told.app, told.ear);
    held.ear.runFrames(60);
    told.ear.runFrames(58);
    sendMedia(told.app, told.ear, MediaCommand::Pause);
    ASSERT_EQ(held.app.rt().frameNumber(), told.app.rt().frameNumber());
    EXPECT_EQ(timerPhase(held.app.st()), RoundPaused);
    expectSameState(held.app, told.app);

    testing::releaseStart(held.app, held.ear);
    told.ear.runFrames(1);
    testing::pressStart(held.app, held.ear);
    sendMedia(told.app, told.ear, MediaCommand::Play);
    EXPECT_EQ(timerPhase(told.app.st()), RoundRunning);
    testing::releaseStart(held.app, held.ear);
    told.ear.runFrames(1);
    held.ear.runFrames(400);
    told.ear.runFrames(400);
    expectSameState(held.app, told.app);
}

// Away from the main screen there are no start and reset controls to act
// on, and a command does nothing.
TEST(MediaRemote, ElsewhereACommandDoesNothing) {
    RemoteApp r;
    r.app.open(ScreenId::rmSettings);
    r.ear.runFrames(1);
    r.ear.clear();
    for (MediaCommand c : {MediaCommand::Play, MediaCommand::PlayPause, MediaCommand::Stop}) {
        sendMedia(r.app, r.ear, c);
        EXPECT_EQ(timerPhase(r.app.st()), Ready) << commandName(c);
    }
    EXPECT_TRUE(r.ear.heard().empty());
}

// A name as the main screen shows it, "#" a line break, on one line.
std::string oneLine(std::string name) {
    std::replace(name.begin(), name.end(), '#', ' ');
    return name;
}

NowPlaying expected(PlaybackStatus status, const std::string& title, const char* round) {
    const double seconds = kRounds * kRoundSeconds + (kRounds - 1) * kRestSeconds;
    return {status, title, round, static_cast<std::int64_t>(seconds * 1'000'000)};
}

// The status follows the timer, the artist the round; the length is every
// round and the rests between them. Told once a change, not every frame.
TEST(MediaRemote, TellsTheStatusTheRoundAndTheLengthAsTheyChange) {
    RemoteApp r;
    const std::vector<NowPlaying>& published = r.app.backend().media.published;
    const std::string title =
        oneLine(r.app.st().arrWorkoutName.at(static_cast<std::size_t>(kWorkout)));
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back(), expected(PlaybackStatus::Stopped, title, "Round 1 of 2"));
    const std::size_t before = published.size();
    r.ear.runFrames(30);
    EXPECT_EQ(published.size(), before) << "nothing changed";

    sendMedia(r.app, r.ear, MediaCommand::Play);
    EXPECT_EQ(published.back(), expected(PlaybackStatus::Playing, title, "Round 1 of 2"));
    ASSERT_TRUE(r.ear.runUntil([&] { return r.app.st().varCurrentRoundNumber == 2; }));
    r.ear.runFrames(1);  // some of the round has run: paused, it is no longer Ready
    EXPECT_EQ(published.back(), expected(PlaybackStatus::Playing, title, "Round 2 of 2"));
    sendMedia(r.app, r.ear, MediaCommand::Pause);
    EXPECT_EQ(published.back(), expected(PlaybackStatus::Paused, title, "Round 2 of 2"));
    sendMedia(r.app, r.ear, MediaCommand::Stop);
    EXPECT_EQ(published.back(), expected(PlaybackStatus::Stopped, title, "Round 1 of 2"));
}

// A name the main screen shows on two lines is one line of the title.
TEST(MediaRemote, TheTitleIsTheWorkoutsNameOnOneLine) {
    TestApp app;
    app.startUp();
    AppState& st = app.st();
    const auto broken = std::find_if(st.arrWorkoutName.begin(), st.arrWorkoutName.end(),
                                     [](const std::string& n) { return n.find('#') != n.npos; });
    ASSERT_NE(broken, st.arrWorkoutName.end());
    st.varWorkoutId = static_cast<double>(broken - st.arrWorkoutName.begin());
    app.runFrames(1);
    EXPECT_EQ(app.backend().media.published.back().title, oneLine(*broken));
}

}  // namespace
}  // namespace vantora
