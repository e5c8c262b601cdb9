/*
 * Drives number pickers through pointer input alone: stepPicker() makes one drag, and dialPicker()
 * repeats it, reading the picker's index before each step.
 */
#include "support/pickers.hpp"

#include <gtest/gtest.h>

#include "editing/number_picker.hpp"

namespace vantora::testing {

namespace {

objNumberPickerParent* picker(TestApp& app, std::string_view name) {
    // The cast gives null when the object found is not a number picker.
    return dynamic_cast<objNumberPickerParent*>(app.rt().first(name));
}

}  // namespace

void stepPicker(TestApp& app, std::string_view pickerName, bool up) {
    const objNumberPickerParent* p = picker(app, pickerName);
    ASSERT_NE(p, nullptr) << pickerName << " on " << ::testing::PrintToString(app.screenId());
    const platform::Rect r = app.rt().bounds(*p);
    const double x = r.x + r.w / 2, y = r.y + r.h / 2;
    // y grows downwards, so from a centre at 100 an upward drag ends at 80.
    const double to = up ? y - 20 : y + 20;
    app.pressAt(x, y);
    app.runFrames(1);
    app.moveTo(x, to);
    app.runFrames(1);
    app.releaseAt(x, to);
    app.runFrames(1);
}

void dialPicker(TestApp& app, std::string_view pickerName, int digit) {
    for (int steps = 0;; ++steps) {
        const objNumberPickerParent* p = picker(app, pickerName);
        ASSERT_NE(p, nullptr) << pickerName << " on " << ::testing::PrintToString(app.screenId());
        // Checked before the step limit, so a picker that arrives on the last allowed step still
        // passes. The picker is looked up afresh each round, and from 9 to 0 it is dragged down,
        // never the other way round.
        if (p->index == digit) return;
        ASSERT_LT(steps, kMaxPickerSteps)
            << pickerName << " stands on " << p->index << ", not " << digit;
        stepPicker(app, pickerName, p->index < digit);
    }
}

}  // namespace vantora::testing
