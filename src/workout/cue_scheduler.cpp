#include "workout/cue_scheduler.hpp"

#include "base/sounds.hpp"
#include "base/time_setting.hpp"

namespace vantora {

objTimerSoundController::objTimerSoundController(Context& ctx)
    : AppControl(ctx, "objTimerSoundController") {}

// Each cue sounds, lights the round timer's panel where the flash is on
// and buzzes a phone where vibration is on.
void objTimerSoundController::ring(const std::string& sound) {
    playSound(ctx, sound);
    if (ctx.st.varFlashOnCues != 0) ctx.st.varCueFlashFrames = kCueFlashFrames;
    if (ctx.st.varVibrate != 0) ctx.sv.device.vibrate(kCueVibrationMs);
}

// Each test stands alone, so several cues can sound in one frame, in this
// order. A cue that is off is not tested at all and keeps its trigger. The
// tests do not look at whether a timer runs.
void objTimerSoundController::step() {
    AppState& st = ctx.st;
    const double round = st.varCurrentRoundTime;
    const double rest = st.varCurrentRestTime;

    if (st.varStartOfRoundToggle != 0 && round < st.varRoundStartTrigger) {
        ring(st.varStartOfRoundSound);
        st.varRoundStartTrigger = -1;
    }
    if (st.varEndOfRoundToggle != 0 && st.varRoundEndTrigger == 1) {
        ring(st.varEndOfRoundSound);
        st.varRoundEndTrigger = -1;
    }
    if (st.varEndOfRoundWarningToggle != 0 && round < st.varEndOfRoundWarningTrigger) {
        ring(st.varEndOfRoundWarningSound);
        st.varEndOfRoundWarningTrigger = -1;
    }
    if (st.varEndOfRestWarningToggle != 0 && rest < st.varEndOfRestWarningTrigger) {
        ring(st.varEndOfRestWarningSound);
        st.varEndOfRestWarningTrigger = -1;
    }
    // Each chime sets the next one interval below the time at which it
    // actually played.
    if (st.varRepeatingChimeToggle != 0 && round < st.varRepeatingChimeTrigger) {
        ring(st.varRepeatingChimeSound);
        st.varRepeatingChimeTrigger = round - timeSettingSeconds(repeatingChimeInterval(st));
    }
}

}  // namespace vantora
