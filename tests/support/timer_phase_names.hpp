// The timer's phases by name, for test names and failure messages.
#pragma once

#include <ostream>

#include "base/timer_state.hpp"

namespace vantora {

namespace testing {
const char* phaseName(TimerPhase phase);
}  // namespace testing

// How GoogleTest prints a phase.
void PrintTo(TimerPhase phase, std::ostream* out);

}  // namespace vantora
