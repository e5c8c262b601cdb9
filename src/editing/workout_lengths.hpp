// The two lengths of the workout parameter screen, digit by digit: the
// app-state digit, its working copy, the picker that edits it and the
// highest digit that picker may be left on.
#pragma once

#include <array>
#include <string_view>

#include "core/app_state.hpp"

namespace vantora {

struct LengthDigit {
    std::string_view picker;
    double AppState::*digit;
    double AppState::*workingCopy;
    int highest;
};

// Minute tens, minute ones, second tens, second ones.
using LengthDigits = std::array<LengthDigit, 4>;

const LengthDigits& roundLengthDigits();
const LengthDigits& restLengthDigits();

// Copies the working copies into the length. A length dialled to 00:00
// becomes 00:01: a round or rest of no time at all would end as it starts.
void commitLength(AppState& st, const LengthDigits& digits);

}  // namespace vantora
