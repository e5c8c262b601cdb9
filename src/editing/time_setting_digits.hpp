// A time setting edited digit by digit: each app-state digit with its
// working copy, the picker that edits it and the highest digit that picker
// may be left on. The workout lengths and the cue times are edited alike,
// on four pickers standing in the same places.
#pragma once

#include <array>
#include <string_view>

#include "base/context.hpp"
#include "storage/settings_keys.hpp"

namespace vantora {

struct TimeSettingDigit {
    std::string_view picker;
    double AppState::*digit;
    double AppState::*workingCopy;
    int highest;
};

// Minute tens, minute ones, second tens, second ones.
using TimeSettingDigits = std::array<TimeSettingDigit, 4>;

// The tens of seconds stop at 5; every other digit may go to 9.
inline constexpr int kHighestDigit = static_cast<int>(kDigitRange.highest);
inline constexpr int kHighestSecondTens = static_cast<int>(kSecondTensRange.highest);

// The pickers read as MM:SS, centred, with room between the pairs for the
// colon.
inline constexpr std::array<double, 4> kTimeSettingPickerX{130, 240, 380, 490};

const TimeSettingDigits& roundTimeSettingDigits();
const TimeSettingDigits& restTimeSettingDigits();

// Copies the working copies into the setting. A time dialled to 00:00
// becomes 00:01: a round, rest or cue time of no time at all has no use.
void commitTimeSetting(AppState& st, const TimeSettingDigits& digits);

// Creates the four pickers of `digits`, left to right, with their tops at y;
// a screen reader hears each as `what` and its place ("Set Rest Length,
// second tens").
void createTimeSettingPickers(Context& ctx, const TimeSettingDigits& digits, double y,
                              std::string_view what);

}  // namespace vantora
