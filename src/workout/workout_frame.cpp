#include "workout/workout_frame.hpp"

#include "workout/cue_scheduler.hpp"
#include "workout/round_timer.hpp"
#include "workout/shout_scheduler.hpp"

namespace vantora {

objWorkoutFrame::objWorkoutFrame(Context& ctx, objRoundTimer& timer,
                                 objTimerShoutController& shouts, objTimerSoundController& cues)
    : AppControl(ctx, "objWorkoutFrame"), timer_(timer), shouts_(shouts), cues_(cues) {}

// The timer comes first: both schedulers compare the remaining times that
// its countdown has just set, so a call or a cue due in this frame sounds in
// it, and the end of a round that the timer raises (varRoundEndTrigger, with
// varShoutTriggerNeeded when a rest ends) is heard in this same frame, not
// one frame late. The shout scheduler then calls and the cue scheduler rings;
// neither reads what the other sets, and when both sound in one frame the
// shout is asked for first.
void objWorkoutFrame::onFrame() {
    timer_.step();
    shouts_.step();
    cues_.step();
}

}  // namespace vantora
