// The controls of the workout parameter screen besides the digit pickers:
// the intensity and rounds boxes with their − and + buttons, Save and Cancel.
#pragma once

#include <string>

#include "core/base/picture_control.hpp"
#include "core/base/wheel_steps.hpp"

namespace vantora {

// One press of − or + on the intensity: on the 0.1 grid, within 0.1 … 9.9.
// Rounding to tenths after every step keeps ten steps of 0.1 from 1.0 at
// exactly 2.0 rather than 1.9999999.
double stepIntensity(double intensity, double step);
// One press of − or + on the rounds: within 1 … 99.
double stepRoundQuantity(double rounds, double step);

// A − or + button: each press clicks and steps its value once; holding it
// does not repeat.
class ParameterStepButton : public PictureControl {
public:
    using Step = double (*)(double value, double step);
    ParameterStepButton(Context& ctx, std::string name, std::string pictureName,
                        double AppState::*value, double AppState::*increment, double sign,
                        Step step);
    void onPressed() override;

private:
    double AppState::*value_;
    double AppState::*increment_;
    double sign_;
    Step step_;
};

// A box showing a value of the app state as it stands, in the medium font.
// Each notch of the mouse's wheel over it steps the value as its − or +
// does, with one click: rolled away from the user it raises the value.
class ParameterValueBox : public PictureControl {
public:
    using Format = std::string (*)(double value);
    ParameterValueBox(Context& ctx, std::string name, double AppState::*value,
                      double AppState::*increment, ParameterStepButton::Step step,
                      Format format);
    void onDraw(platform::Renderer& renderer) override;
    bool onWheel(double notches) override;

private:
    double AppState::*value_;
    double AppState::*increment_;
    ParameterStepButton::Step step_;
    Format format_;
    WheelSteps wheel_;
};

// Commits both lengths, stores every general setting, resets the timer to
// the new full lengths and returns to the main screen.
class objSaveWorkoutParameters : public PictureControl {
public:
    explicit objSaveWorkoutParameters(Context& ctx);
    void onPressed() override;
};

// Returns to the main screen. The dialled lengths are dropped; the intensity
// and rounds keep what their buttons did.
class objCancel : public PictureControl {
public:
    explicit objCancel(Context& ctx);
    void onPressed() override;
};

}  // namespace vantora
