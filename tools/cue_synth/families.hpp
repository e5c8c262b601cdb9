// The render functions behind every sound name, family by family. Each
// returns the raw sound; mastering (level, ends, ceiling) comes after.
#pragma once

#include "signal.hpp"

namespace cuesynth {

// Boxing: a ring bell and a wooden clapper.
Signal boxingStartOfRound();
Signal boxingEndOfRound();
Signal boxingEndOfRoundWarning();
Signal boxingEndOfRestWarning();
Signal boxingRepeatingChime();

// Guitar: plucked steel strings.
Signal guitarStartOfRound();
Signal guitarEndOfRound();
Signal guitarEndOfRoundWarning();
Signal guitarEndOfRestWarning();
Signal guitarRepeatingChime();

// Piano.
Signal pianoStartOfRound();
Signal pianoEndOfRound();
Signal pianoEndOfRoundWarning();
Signal pianoEndOfRestWarning();
Signal pianoRepeatingChime();

// Organ (the sounds keep their historical "SteelDrum" names).
Signal organStartOfRound();
Signal organEndOfRound();
Signal organEndOfRoundWarning();
Signal organEndOfRestWarning();
Signal organRepeatingChime();  // also the reaction-time drill's beep

// The app's button click and the sounds a damaged settings file may name.
Signal buttonClick();
Signal threeBeeps();
Signal buzzer();
Signal threeSnareHits();
Signal restOverTone();

}  // namespace cuesynth
