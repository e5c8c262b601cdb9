// What the round and rest timer is doing, read from the app state: its phase,
// one typed view over the variables that hold it, the mode "round" or "rest"
// and the two running flags (and the round time, which tells Ready from a
// paused round). The variables keep their names and values; code asks and
// sets the phase through here.
#pragma once

#include "base/app_state.hpp"

namespace vantora {

enum class TimerPhase {
    Ready,         // stopped in a round at its full length: a press arms its cues
    RoundRunning,  // the round counts down
    RoundPaused,   // stopped in a round of which some time has run
    RestRunning,   // the rest counts down
    RestPaused,    // stopped in a rest
    // A running flag is set that the mode does not count down: after the
    // first press on a round of no length the mode is "rest" with only the
    // round flag set. Nothing counts down, yet the timer counts as running.
    Stalled,
};

// Every value the variables can hold is one phase. A flag is set when it is
// not 0. A mode that is neither "round" nor "rest" counts down nothing; with
// no flag set it stands as a stopped round (the next press sets the mode).
TimerPhase timerPhase(const AppState& st);

// Writes the mode and both flags of `phase`. Ready and RoundPaused are
// written alike: the round time, which this leaves alone, tells them apart.
void setTimerPhase(AppState& st, TimerPhase phase);

// A running flag is set (the phase is running or stalled): the start control
// shows the timer running; the reset control, the menu bar and the main
// screen's fields take no taps.
bool timerRunning(const AppState& st);

// The get-ready count before the first round of a workout is part of that
// round's running phase: the round flag is set and the round stands at its
// full length while the count runs out; a hold pauses it like the round
// (RoundPaused reads as Ready then, the round being whole) and reset ends it.
// True while a count is under way, running or paused.
bool gettingReady(const AppState& st);

}  // namespace vantora
