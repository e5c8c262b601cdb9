// The system's media controls as a remote for the start and reset controls:
// Play does what a tap on Start does, Pause what a hold on it does while a
// round or a rest counts down, Stop what the reset control does while the
// timer stands still; and the controls are told what the timer does and
// which workout and round it is on.
#pragma once

#include <optional>

#include "base/context.hpp"
#include "base/timer_state.hpp"
#include "platform/media_controls.hpp"

namespace vantora {

// What an outside command does in a phase of the timer.
enum class RemoteAction { None, Start, Pause, Reset };
RemoteAction remoteAction(platform::MediaCommand command, TimerPhase phase);

// What the media controls show of the app state: Playing while the timer
// runs, Paused in a round or rest of which time has run, Stopped when Ready.
platform::NowPlaying nowPlaying(const AppState& st);

// Lives across screens; acts on the start and reset controls of the main
// screen (elsewhere there are none, and a command does nothing), and tells
// the media controls what changed at the end of each frame.
class objMediaRemote : public AppControl {
public:
    explicit objMediaRemote(Context& ctx);
    void onMediaCommand(platform::MediaCommand command) override;
    void onEndOfFrame() override;

private:
    std::optional<platform::NowPlaying> published_;
};

}  // namespace vantora
