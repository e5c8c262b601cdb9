/*
 * Turns presses, wheel notches and values set from outside into changes of the intensity and the
 * round count, and ends the visit through Save or Cancel. Each such change passes through the step
 * function of a shared SteppedValue straight into the app state, where the box reads it at its
 * next draw. The dialled lengths instead wait in working copies until Save commits them.
 */
#include "editing/parameter_controls.hpp"

#include <algorithm>
#include <cmath>

#include "base/screen_id.hpp"
#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/text_placement.hpp"
#include "base/time_setting.hpp"
#include "editing/time_setting_digits.hpp"
#include "storage/settings_ini.hpp"
#include "workout/round_timer.hpp"

namespace vantora {

namespace {

constexpr double kTenths = 10;

}  // namespace

double stepIntensity(double intensity, double step) {
    // Rounding comes before the clamp so that the limits have the last word. A sum of 1.04 becomes
    // 10.4, then 10, then 1.0, so an increment under 0.05 would leave a value on the grid where it
    // is.
    const double stepped = std::round((intensity + step) * kTenths) / kTenths;
    return std::clamp(stepped, kLowestIntensity, kHighestIntensity);
}

// Limits the range but does not round: whole rounds need a whole value and a whole increment.
double stepRoundQuantity(double rounds, double step) {
    return std::clamp(rounds + step, kFewestRounds, kMostRounds);
}

// Keeps a reference to value, so the SteppedValue must outlive the button.
ParameterStepButton::ParameterStepButton(Context& ctx, std::string name, std::string pictureName,
                                         const SteppedValue& value, double sign,
                                         std::string spokenName)
    : PictureControl(ctx, std::move(name), std::move(pictureName), sign < 0 ? "-" : "+"),
      value_(value),
      sign_(sign),
      spokenName_(std::move(spokenName)) {}

void ParameterStepButton::onPressed() {
    playSound(ctx, kClickSound);
    double& value = ctx.st.*value_.value;
    // The increment is read from the app state at each press; a sign of -1 with an increment of
    // 0.1 asks for a step of -0.1.
    value = value_.step(value, sign_ * ctx.st.*value_.increment);
}

platform::Access ParameterStepButton::access() const {
    return accessOf(platform::Role::Button, spokenName_);
}

ParameterValueBox::ParameterValueBox(Context& ctx, std::string name, const SteppedValue& value)
    : PictureControl(ctx, std::move(name), "sprAddSubBox", ""), value_(value) {}

void ParameterValueBox::onDraw(platform::Renderer& renderer) {
    PictureControl::onDraw(renderer);
    scrDrawOnCenter(ctx, *this, platform::Font::Medium, value_.format(ctx.st.*value_.value));
}

platform::Access ParameterValueBox::access() const {
    platform::Access a = accessOf(platform::Role::SpinButton, value_.spokenName);
    a.value = ctx.st.*value_.value;
    a.min = value_.min;
    a.max = value_.max;
    a.step = ctx.st.*value_.increment;
    a.valueText = value_.format(a.value);
    return a;
}

// A step of no size keeps the value on its grid and within its range.
void ParameterValueBox::onSetValue(double value) {
    playSound(ctx, kClickSound);
    ctx.st.*value_.value = value_.step(value, 0);
}

bool ParameterValueBox::onWheel(double notches) {
    if (const int steps = wheel_.take(notches); steps != 0) {
        playSound(ctx, kClickSound);
        double& value = ctx.st.*value_.value;
        // The minus makes positive steps lower the value: 2 steps at an increment of 0.1 are one
        // change of -0.2, with one click.
        value = value_.step(value, -steps * ctx.st.*value_.increment);
    }
    return true;
}

objSaveWorkoutParameters::objSaveWorkoutParameters(Context& ctx)
    : PictureControl(ctx, "objSaveWorkoutParameters", "sprSaveButton", "Save") {}

platform::Access objSaveWorkoutParameters::access() const {
    return accessOf(platform::Role::Button, "Save");
}

platform::Access objCancel::access() const { return accessOf(platform::Role::Button, "Cancel"); }

// The lengths are committed before the write, so the file gets them; the
// reset comes after it and starts the workout over at the new lengths.
void objSaveWorkoutParameters::onPressed() {
    AppState& st = ctx.st;
    playSound(ctx, kClickSound);
    commitTimeSetting(st, roundTimeSettingDigits());
    commitTimeSetting(st, restTimeSettingDigits());
    // Derived from the lengths, so both commits must come first.
    st.varRoundLengthDisplay = timeSettingDisplay(roundLength(st));
    st.varRestLengthDisplay = timeSettingDisplay(restLength(st));
    scrWriteIni(ctx);
    scrResetTimer(ctx);
    ctx.rt.gotoScreen(screenIndex(ScreenId::rmMain));
}

objCancel::objCancel(Context& ctx)
    : PictureControl(ctx, "objCancel", "sprCancelButton", "Cancel") {}

void objCancel::onPressed() {
    playSound(ctx, kClickSound);
    // The working copies are not cleared here: each picker overwrites its own from the committed
    // digit when it is next created.
    ctx.rt.gotoScreen(screenIndex(ScreenId::rmMain));
}

}  // namespace vantora
