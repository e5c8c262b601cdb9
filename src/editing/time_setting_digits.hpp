// A time setting edited digit by digit: each app-state digit with its
// working copy, the picker that edits it and the highest digit that picker
// may be left on. The workout lengths and the cue times are edited alike.
#pragma once

#include <array>
#include <string_view>

#include "core/app_state.hpp"

namespace vantora {

struct TimeSettingDigit {
    std::string_view picker;
    double AppState::*digit;
    double AppState::*workingCopy;
    int highest;
};

// Minute tens, minute ones, second tens, second ones.
using TimeSettingDigits = std::array<TimeSettingDigit, 4>;

const TimeSettingDigits& roundTimeSettingDigits();
const TimeSettingDigits& restTimeSettingDigits();

// Copies the working copies into the setting. A time dialled to 00:00
// becomes 00:01: a round, rest or cue time of no time at all has no use.
void commitTimeSetting(AppState& st, const TimeSettingDigits& digits);

}  // namespace vantora
