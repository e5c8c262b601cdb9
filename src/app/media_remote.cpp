/*
 * Lets the system's media controls work the timer through the main screen's own start and reset
 * controls. A command and the timer's phase are first reduced to one action, which then runs the
 * same routine a touch would. In the other direction, a summary of the app state is built at the
 * end of each frame and published only when it differs from the last one sent.
 */
#include "app/media_remote.hpp"

#include <algorithm>
#include <cmath>

#include "base/main_display.hpp"
#include "base/spoken.hpp"
#include "base/time_setting.hpp"
#include "shouts/workout_catalogue.hpp"
#include "workout/start_controls.hpp"

namespace vantora {

namespace {

using platform::MediaCommand;
using platform::PlaybackStatus;

constexpr double kMicrosPerSecond = 1'000'000;

template <class T>
T* firstOf(Context& ctx, std::string_view name) {
    // A failed lookup and an object of another type both come out as null, so callers need a
    // single test.
    return dynamic_cast<T*>(ctx.rt.first(name));
}

// A hold on the start control pauses once it has lasted past its frames;
// the same routine with the counter there pauses as that hold does.
void pauseAsHeld(Context& ctx, objStartButton& start) {
    start.varPauseCounter = objStartButton::kHoldFramesToPause + 1;
    scrStartButtonLeftPressed(ctx, start);
    // Cleared again so that the borrowed count does not stay behind in the control.
    start.varPauseCounter = 0;
}

}  // namespace

RemoteAction remoteAction(MediaCommand command, TimerPhase phase) {
    // Stalled counts as running but not as counting, so in that phase every command comes out as
    // None: there is nothing to start, pause or reset.
    const bool counting = phase == TimerPhase::RoundRunning || phase == TimerPhase::RestRunning;
    const bool running = counting || phase == TimerPhase::Stalled;
    const RemoteAction pause = counting ? RemoteAction::Pause : RemoteAction::None;
    switch (command) {
        case MediaCommand::Play: return running ? RemoteAction::None : RemoteAction::Start;
        case MediaCommand::Pause: return pause;
        case MediaCommand::PlayPause: return running ? pause : RemoteAction::Start;
        case MediaCommand::Stop: return running ? RemoteAction::None : RemoteAction::Reset;
    }
    return RemoteAction::None;
}

platform::NowPlaying nowPlaying(const AppState& st) {
    const TimerPhase phase = timerPhase(st);
    const PlaybackStatus status = timerRunning(st)             ? PlaybackStatus::Playing
                                  : phase == TimerPhase::Ready ? PlaybackStatus::Stopped
                                                               : PlaybackStatus::Paused;
    const double rounds = std::max(0.0, st.varRoundQuantity);
    // Rests fall only between rounds: 3 rounds of 180 s with 60 s rests give 3 × 180 + 2 × 60 =
    // 660 s. The clamp keeps zero rounds from subtracting a rest.
    const double seconds = rounds * timeSettingSeconds(roundLength(st)) +
                           std::max(0.0, rounds - 1) * timeSettingSeconds(restLength(st));
    return {status, spokenText(workoutName(st, st.varWorkoutId)), roundNumberText(st),
            static_cast<std::int64_t>(std::llround(seconds * kMicrosPerSecond))};
}

objMediaRemote::objMediaRemote(Context& ctx) : AppControl(ctx, "objMediaRemote") {}

void objMediaRemote::onMediaCommand(MediaCommand command) {
    switch (remoteAction(command, timerPhase(ctx.st))) {
        case RemoteAction::None: break;
        case RemoteAction::Start:
            if (auto* start = firstOf<objStartButton>(ctx, "objStartButton"))
                scrStartButtonLeftPressed(ctx, *start);
            break;
        case RemoteAction::Pause:
            if (auto* start = firstOf<objStartButton>(ctx, "objStartButton"))
                pauseAsHeld(ctx, *start);
            break;
        case RemoteAction::Reset:
            if (auto* reset = firstOf<objResetButton>(ctx, "objResetButton")) reset->onPressed();
            break;
    }
}

void objMediaRemote::onEndOfFrame() {
    platform::NowPlaying now = nowPlaying(ctx.st);
    // Before the first publication the optional is empty and equals no value, so the first frame
    // always publishes.
    if (published_ == now) return;
    ctx.sv.media.publish(now);
    published_ = std::move(now);
}

}  // namespace vantora
