/*
 * Spells a timer phase as its enumerator, through a plain function and through the overload
 * GoogleTest picks up when it prints a value.
 */
#include "support/timer_phase_names.hpp"

namespace vantora {

const char* testing::phaseName(TimerPhase phase) {
    switch (phase) {
        case TimerPhase::Ready: return "Ready";
        case TimerPhase::RoundRunning: return "RoundRunning";
        case TimerPhase::RoundPaused: return "RoundPaused";
        case TimerPhase::RestRunning: return "RestRunning";
        case TimerPhase::RestPaused: return "RestPaused";
        case TimerPhase::Stalled: return "Stalled";
    }
    // Reached only by a value that matches no case above.
    return "?";
}

void PrintTo(TimerPhase phase, std::ostream* out) { *out << testing::phaseName(phase); }

}  // namespace vantora
