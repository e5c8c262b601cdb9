// Dialling the digits of a time on its number pickers as a finger does: one
// short drag per step, up to raise the digit and down to lower it.
#pragma once

#include <string_view>

#include "support/test_app.hpp"

namespace vantora::testing {

// The most steps dialPicker takes before it gives up: more than any digit
// is away from any other.
inline constexpr int kMaxPickerSteps = 20;

// One step of the picker of that name: a press at its centre, a drag of
// 20 units up (or down) and the release there, a frame after each. The test
// fails when there is no such picker.
void stepPicker(TestApp& app, std::string_view pickerName, bool up);

// Steps the picker until it stands on `digit`; the test fails when there is
// no such picker or it is not there after kMaxPickerSteps steps.
void dialPicker(TestApp& app, std::string_view pickerName, int digit);

}  // namespace vantora::testing
