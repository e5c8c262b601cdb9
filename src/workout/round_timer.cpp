#include "workout/round_timer.hpp"

#include "base/sounds.hpp"
#include "base/time_setting.hpp"
#include "base/timer_state.hpp"
#include "history/workout_log.hpp"
#include "storage/settings_ini.hpp"
#include "workout/start_controls.hpp"

namespace vantora {

objRoundTimer::objRoundTimer(Context& ctx)
    : MainDisplay(ctx, "objRoundTimer", "sprRoundTimer", platform::Font::Large, "Round time") {
    varCurrentTime = ctx.sv.clock.nowMillis();
    varLastTime = varCurrentTime;
    varElapsedTime = 0;
}

// The clock is read every frame, running or not, so that a resumed countdown
// never counts the time it stood still.
void objRoundTimer::step() {
    varLastTime = varCurrentTime;
    varCurrentTime = ctx.sv.clock.nowMillis();
    varElapsedTime = (varCurrentTime - varLastTime) / 1000;

    const TimerPhase phase = timerPhase(ctx.st);
    if (phase == TimerPhase::RoundRunning) {
        if (!countGetReady()) countRound();
    } else if (phase == TimerPhase::RestRunning) {
        countRest();
    }
}

// A tick as each of the count's last three seconds begins. The frame in
// which the count runs out is the round's first: the round counts it, as it
// counts the frame of a press on Start, so its cue and its first call come
// as after that press. True while the count still runs.
bool objRoundTimer::countGetReady() {
    AppState& st = ctx.st;
    if (!gettingReady(st)) return false;
    st.varGetReadyTime -= varElapsedTime;
    if (st.varGetReadyTick > 0 && st.varGetReadyTime <= st.varGetReadyTick) {
        playSound(ctx, kGetReadyTickSound);
        st.varGetReadyTick -= 1;
    }
    if (st.varGetReadyTime > 0) return true;
    st.varGetReadyTime = 0;
    st.varGetReadyTick = 0;
    return false;
}

void objRoundTimer::countRound() {
    AppState& st = ctx.st;
    st.varRoundTimerImageIndex = 0;
    st.varRestTimerImageIndex = 1;
    st.varCurrentRoundTime -= varElapsedTime;
    st.varMinuteStatTrigger -= varElapsedTime;

    // Minutes are credited in whole steps; what a frame overshoots a step by
    // is not credited. A step and the round's end in the same frame store
    // the file once.
    bool store = false;
    if (st.varMinuteStatTrigger <= 0) {
        st.varTotalMinutes += st.varMinuteStatTriggerConstant / 60;
        st.varLastMinutes += st.varMinuteStatTriggerConstant / 60;
        st.varMinuteStatTrigger = st.varMinuteStatTriggerConstant;
        store = true;
    }

    if (st.varCurrentRoundTime <= 0) {
        st.varRoundEndTrigger = 1;
        st.varShownCall.clear();
        setTimerPhase(st, TimerPhase::RestRunning);
        st.varCurrentRoundTime = 0;  // the overshoot is not taken from the rest
        st.varCurrentRestTime = timeSettingSeconds(restLength(st));
        st.varEndOfRestWarningTrigger = timeSettingSeconds(endOfRestWarningTime(st));
        st.varTotalRounds += 1;
        st.varLastRounds += 1;
        const double partOfStep = (st.varMinuteStatTriggerConstant - st.varMinuteStatTrigger) / 60;
        st.varTotalMinutes += partOfStep;
        st.varLastMinutes += partOfStep;
        st.varMinuteStatTrigger = st.varMinuteStatTriggerConstant;
        store = true;
    }
    if (store) scrWriteIni(ctx);
}

void objRoundTimer::countRest() {
    AppState& st = ctx.st;
    st.varCurrentRestTime -= varElapsedTime;
    st.varRoundTimerImageIndex = 1;
    st.varRestTimerImageIndex = 0;
    if (st.varCurrentRestTime > 0) return;

    const double roundSeconds = timeSettingSeconds(roundLength(st));
    setTimerPhase(st, TimerPhase::RoundRunning);
    st.varCurrentRestTime = timeSettingSeconds(restLength(st));
    st.varCurrentRoundTime = roundSeconds;
    st.varRepeatingChimeTrigger = roundSeconds - timeSettingSeconds(repeatingChimeInterval(st));
    st.varShoutTriggerNeeded = 1;
    if (st.varCurrentRoundNumber < st.varRoundQuantity) {
        st.varCurrentRoundNumber += 1;
        st.varRoundStartTrigger = roundSeconds;
        st.varEndOfRoundWarningTrigger = timeSettingSeconds(endOfRoundWarningTime(st));
    } else {
        // The workout is over; both looks stay as the rest left them.
        logWorkout(ctx);
        setTimerPhase(st, TimerPhase::Ready);
        showTimerStopped(ctx);
        removeRunningIndicator(ctx);
        st.varCurrentRoundNumber = 1;
    }
}

void scrResetTimer(Context& ctx) {
    AppState& st = ctx.st;
    logWorkout(ctx);
    playSound(ctx, kClickSound);
    setTimerPhase(st, TimerPhase::Ready);
    showTimerStopped(ctx);
    st.varRoundTimerImageIndex = 0;
    st.varRestTimerImageIndex = 1;
    st.varCurrentRestTime = timeSettingSeconds(restLength(st));
    st.varCurrentRoundTime = timeSettingSeconds(roundLength(st));
    st.varCurrentRoundNumber = 1;
    st.varShoutTriggerNeeded = 1;
    st.varGetReadyTime = 0;
    st.varGetReadyTick = 0;
    st.varShownCall.clear();
}

}  // namespace vantora
