// What the round and rest timer is doing, read from the app state, for the
// controls that act only while it stands still.
#pragma once

#include "core/base/app_state.hpp"

namespace vantora {

// A round or a rest is counting down.
inline bool timerRunning(const AppState& st) {
    return st.varRoundTimerRunning != 0 || st.varRestTimerRunning != 0;
}

}  // namespace vantora
