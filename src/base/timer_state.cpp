/*
 * Translates between the timer's phase and the variables that store it. Writing looks the phase up
 * in a table; reading tests the variables in a fixed order and needs the round time as well,
 * because two phases are stored alike. No phase is kept anywhere else, so a direct change to the
 * variables shows at the next reading.
 */
#include "base/timer_state.hpp"

#include <array>

#include "base/time_setting.hpp"

namespace vantora {

namespace {

struct PhaseVariables {
    TimerPhase phase;
    const char* mode;
    double roundFlag;
    double restFlag;
};

constexpr std::array<PhaseVariables, 6> kPhaseVariables{{
    {TimerPhase::Ready, "round", 0, 0},
    {TimerPhase::RoundRunning, "round", 1, 0},
    {TimerPhase::RoundPaused, "round", 0, 0},
    {TimerPhase::RestRunning, "rest", 0, 1},
    {TimerPhase::RestPaused, "rest", 0, 0},
    {TimerPhase::Stalled, "rest", 1, 0},
}};

}  // namespace

TimerPhase timerPhase(const AppState& st) {
    const bool roundFlag = st.varRoundTimerRunning != 0;
    const bool restFlag = st.varRestTimerRunning != 0;
    if (st.varTimerMode == "round" && roundFlag) return TimerPhase::RoundRunning;
    if (st.varTimerMode == "rest" && restFlag) return TimerPhase::RestRunning;
    // Must follow the two tests above: a flag that gets here is one the mode does not count down.
    // Mode "rest" with only the round flag set is Stalled, while mode "round" with both flags set
    // has already returned RoundRunning.
    if (roundFlag || restFlag) return TimerPhase::Stalled;
    if (st.varTimerMode == "rest") return TimerPhase::RestPaused;
    // Compared exactly: with a round length of 180, a time of 180 is Ready and 179.9 is
    // RoundPaused. Changing the length setting alone can therefore change the phase of a stopped
    // round.
    return st.varCurrentRoundTime == timeSettingSeconds(roundLength(st)) ? TimerPhase::Ready
                                                                         : TimerPhase::RoundPaused;
}

void setTimerPhase(AppState& st, TimerPhase phase) {
    for (const PhaseVariables& v : kPhaseVariables) {
        if (v.phase != phase) continue;
        st.varTimerMode = v.mode;
        st.varRoundTimerRunning = v.roundFlag;
        st.varRestTimerRunning = v.restFlag;
        return;
    }
}

bool timerRunning(const AppState& st) {
    // Without a default case, compilers can warn when a new phase is not sorted here.
    switch (timerPhase(st)) {
        case TimerPhase::RoundRunning:
        case TimerPhase::RestRunning:
        case TimerPhase::Stalled: return true;
        case TimerPhase::Ready:
        case TimerPhase::RoundPaused:
        case TimerPhase::RestPaused: return false;
    }
    return false;
}

bool gettingReady(const AppState& st) { return st.varGetReadyTime > 0; }

}  // namespace vantora
