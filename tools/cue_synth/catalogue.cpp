/*
 * Ties each sound name to its role, its length limit and the function that renders it, in one
 * constant table. Nothing is rendered here: a caller walks the span and calls a recipe's function
 * pointer to get the raw signal. The steel drum names lead to the organ functions.
 */
#include "catalogue.hpp"

#include <array>

#include "families.hpp"

namespace cuesynth {
namespace {

// In seconds, like the other limits. The end-of-round bell is laid out to fill it: its third
// strike starts at 0.6 s and is rendered for 1.9 s.
constexpr double kCueMax = 2.5;
// The reaction-time drill beeps with the organ chime as often as every
// second and a half: it must be over well before the next.
constexpr double kDrillBeepMax = 0.6;
constexpr double kClickMax = 0.06;

// The count has to follow the rows. One row too many does not compile, but one too few does, and
// leaves an entry with an empty name and a null render pointer.
constexpr std::array<Recipe, 25> kRecipes{{
    {"sndBoxingStartOfRound", Role::Cue, kCueMax, boxingStartOfRound},
    {"sndBoxingEndOfRound", Role::Cue, kCueMax, boxingEndOfRound},
    {"sndBoxingEndOfRoundWarning", Role::Cue, kCueMax, boxingEndOfRoundWarning},
    {"sndBoxingEndOfRestWarning", Role::Cue, kCueMax, boxingEndOfRestWarning},
    {"sndBoxingRepeatingChime", Role::Cue, kCueMax, boxingRepeatingChime},
    {"sndGuitarStartOfRound", Role::Cue, kCueMax, guitarStartOfRound},
    {"sndGuitarEndOfRound", Role::Cue, kCueMax, guitarEndOfRound},
    {"sndGuitarEndOfRoundWarning", Role::Cue, kCueMax, guitarEndOfRoundWarning},
    {"sndGuitarEndOfRestWarning", Role::Cue, kCueMax, guitarEndOfRestWarning},
    {"sndGuitarRepeatingChime", Role::Cue, kCueMax, guitarRepeatingChime},
    {"sndPianoStartOfRound", Role::Cue, kCueMax, pianoStartOfRound},
    {"sndPianoEndOfRound", Role::Cue, kCueMax, pianoEndOfRound},
    {"sndPianoEndOfRoundWarning", Role::Cue, kCueMax, pianoEndOfRoundWarning},
    {"sndPianoEndOfRestWarning", Role::Cue, kCueMax, pianoEndOfRestWarning},
    {"sndPianoRepeatingChime", Role::Cue, kCueMax, pianoRepeatingChime},
    {"sndSteelDrumStartOfRound", Role::Cue, kCueMax, organStartOfRound},
    {"sndSteelDrumEndOfRound", Role::Cue, kCueMax, organEndOfRound},
    {"sndSteelDrumEndOfRoundWarning", Role::Cue, kCueMax, organEndOfRoundWarning},
    {"sndSteelDrumEndOfRestWarning", Role::Cue, kCueMax, organEndOfRestWarning},
    {"sndSteelDrumRepeatingChime", Role::Cue, kDrillBeepMax, organRepeatingChime},
    {"sndButton", Role::Click, kClickMax, buttonClick},
    {"snd3ABeeps", Role::Fallback, kCueMax, threeBeeps},
    {"sndAAFBeeps", Role::Fallback, kCueMax, buzzer},
    {"sndThreeSnare", Role::Fallback, kCueMax, threeSnareHits},
    {"sndRestOver", Role::Fallback, kCueMax, restOverTone},
}};

}  // namespace

// The span views static storage, so it stays valid after the call.
std::span<const Recipe> recipes() { return kRecipes; }

}  // namespace cuesynth
