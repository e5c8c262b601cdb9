// The controls of the workout parameter screen besides the digit pickers:
// the intensity and rounds boxes with their − and + buttons, Save and Cancel.
#pragma once

#include <string>

#include "base/picture_control.hpp"
#include "base/wheel_steps.hpp"
#include "storage/settings_keys.hpp"

namespace vantora {

// As far as the settings file keeps them.
inline constexpr double kLowestIntensity = kIntensityRange.lowest;
inline constexpr double kHighestIntensity = kIntensityRange.highest;
inline constexpr double kFewestRounds = kRoundQuantityRange.lowest;
inline constexpr double kMostRounds = kRoundQuantityRange.highest;

// One press of − or + on the intensity: on the 0.1 grid, within its range.
// Rounding to tenths after every step keeps ten steps of 0.1 from 1.0 at
// exactly 2.0 rather than 1.9999999.
double stepIntensity(double intensity, double step);
// One press of − or + on the rounds: within their range.
double stepRoundQuantity(double rounds, double step);

// A value that − and + step: where it is kept, its step, its range, how a
// step keeps to the range, how it is shown, and its name for a screen
// reader.
struct SteppedValue {
    double AppState::*value;
    double AppState::*increment;
    double min, max;
    double (*step)(double value, double step);
    std::string (*format)(double value);
    const char* spokenName;
};

// A − or + button: each press clicks and steps its value once; holding it
// does not repeat.
class ParameterStepButton : public PictureControl {
public:
    ParameterStepButton(Context& ctx, std::string name, std::string pictureName,
                        const SteppedValue& value, double sign, std::string spokenName);
    void onPressed() override;
    platform::Access access() const override;

private:
    const SteppedValue& value_;
    double sign_;
    std::string spokenName_;
};

// A box showing the value as it stands, in the medium font; to the keyboard
// and a screen reader a spin button that sets it as − and + do, with the
// click. Each notch of the mouse's wheel over it steps the value as its − or
// + does: rolled away from the user it raises the value.
class ParameterValueBox : public PictureControl {
public:
    ParameterValueBox(Context& ctx, std::string name, const SteppedValue& value);
    void onDraw(platform::Renderer& renderer) override;
    platform::Access access() const override;
    void onSetValue(double value) override;
    bool onWheel(double notches) override;

private:
    const SteppedValue& value_;
    WheelSteps wheel_;
};

// Commits both lengths, stores every general setting, resets the timer to
// the new full lengths and returns to the main screen.
class objSaveWorkoutParameters : public PictureControl {
public:
    explicit objSaveWorkoutParameters(Context& ctx);
    void onPressed() override;
    platform::Access access() const override;
};

// Returns to the main screen. The dialled lengths are dropped; the intensity
// and rounds keep what their buttons did.
class objCancel : public PictureControl {
public:
    explicit objCancel(Context& ctx);
    void onPressed() override;
    platform::Access access() const override;
};

}  // namespace vantora
