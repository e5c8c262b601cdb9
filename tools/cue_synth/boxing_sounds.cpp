// The boxing ring: one bell struck once to start a round and three times to
// end it, a clapper's knocks for the warnings, and a smaller, lighter bell
// for the repeating chime.
#include <initializer_list>

#include "bell.hpp"
#include "clapper.hpp"
#include "envelope.hpp"
#include "families.hpp"

namespace cuesynth {
namespace {

constexpr double kRingBellPitch = 830.0;

BellStrike ringBell(double strength) {
    return {
        .pitch = kRingBellPitch, .strength = strength, .ring = 1.1, .brightness = 0.9, .tick = 0.5};
}

// A hand on the bell after `at` seconds, so the sound ends inside its length
// rather than being cut.
void damp(Signal& s, double at, double time) {
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= releaseGain(secondsOf(i), at, time);
}

Signal knocks(const Knock& knock, std::initializer_list<double> times) {
    Signal out;
    std::uint64_t seed = 301;
    for (double t : times) mixIn(out, knockWood(knock, seed++), t);
    return out;
}

}  // namespace

Signal boxingStartOfRound() {
    Signal s = strikeBell(ringBell(1.0), 2.45, 101);
    damp(s, 1.9, 0.12);
    return s;
}

Signal boxingEndOfRound() {
    // Ding-ding-ding, evenly spaced, the last a touch harder: the round is over.
    Signal s;
    const double strengths[3] = {0.9, 0.9, 1.0};
    for (int i = 0; i < 3; ++i)
        mixIn(s, strikeBell(ringBell(strengths[i]), 2.5 - 0.3 * i, 111 + i), 0.3 * i);
    damp(s, 2.0, 0.11);
    return s;
}

Signal boxingEndOfRoundWarning() {
    // A hard, high clack, three times quickly: ten seconds left, go.
    const Knock clack{.pitch = 1250.0, .damping = 0.03, .strength = 1.0, .contact = 0.6};
    return knocks(clack, {0.0, 0.12, 0.24});
}

Signal boxingEndOfRestWarning() {
    // Two slower, deeper knocks of a hollow block: get up, the rest is ending.
    const Knock tok{.pitch = 620.0, .damping = 0.065, .strength = 1.0, .contact = 0.35};
    return knocks(tok, {0.0, 0.32});
}

Signal boxingRepeatingChime() {
    const BellStrike small{
        .pitch = 1660.0, .strength = 1.0, .ring = 0.45, .brightness = 0.6, .tick = 0.3};
    Signal s = strikeBell(small, 1.2, 121);
    damp(s, 0.9, 0.08);
    return s;
}

}  // namespace cuesynth
