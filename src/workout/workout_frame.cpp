#include "workout/workout_frame.hpp"

#include "base/timer_state.hpp"
#include "workout/cue_scheduler.hpp"
#include "workout/round_timer.hpp"
#include "workout/shout_scheduler.hpp"

namespace vantora {

objWorkoutFrame::objWorkoutFrame(Context& ctx, objRoundTimer& timer,
                                 objTimerShoutController& shouts, objTimerSoundController& cues)
    : AppControl(ctx, "objWorkoutFrame"), timer_(timer), shouts_(shouts), cues_(cues) {}

// The timer comes first: both schedulers compare the remaining times that
// its countdown has just set, so a call or a cue due in this frame sounds in
// it; the end of a round that the timer raises (varRoundEndTrigger) is heard
// in this same frame, and the call it asks for when a rest ends
// (varShoutTriggerNeeded) is drawn in it. Then the shout scheduler calls and
// the cue scheduler rings: neither reads what the other sets, and a shout
// and a cue of the same frame are asked for in this order.
// While a get-ready count runs, the frame is the count's alone: no call and
// no cue; in the frame the count runs out the round has begun, and both
// schedulers hear it as the frame of a press on Start. The round timer's
// flash goes down by a frame before the cues, which may light it again.
void objWorkoutFrame::onFrame() {
    if (ctx.st.varCueFlashFrames > 0) ctx.st.varCueFlashFrames -= 1;
    timer_.step();
    if (gettingReady(ctx.st)) return;
    shouts_.step();
    cues_.step();
}

}  // namespace vantora
