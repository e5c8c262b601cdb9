// The digit picker: a wheel of the digits 0 … 9 that the user drags up or
// down, one step per frame for a movement of more than 15 units, from the
// press until the finger lifts, wherever it goes meanwhile. A tap on the ^
// or v strip above or below the window, and each notch of the mouse's wheel
// over it, turn it by one. It edits a working copy of one digit of a time
// setting; the screen's save commits it.
#pragma once

#include <string>

#include "base/context.hpp"
#include "base/wheel_steps.hpp"

namespace vantora {

class objNumberPickerParent : public AppControl {
public:
    // `highest` is the largest digit it may be left on at the end of a frame:
    // 9, or 5 for the tens of seconds. `spokenName` is its name for a screen
    // reader ("Set Round Length, minute tens").
    objNumberPickerParent(Context& ctx, std::string name, double AppState::*digit,
                          double AppState::*workingCopy, int highest = 9,
                          std::string spokenName = {});

    void onPressed() override;
    void onFrame() override;
    void onReleasedOver() override;
    void onScreenReleased() override;
    bool onWheel(double notches) override;
    void onEndOfFrame() override;
    // The digit in the window, and beside it the digits the wheel can turn
    // to: none above 0, none below its highest digit.
    void onDraw(platform::Renderer& renderer) override;
    // A spin button from 0 to its highest digit; a key sets it as a step of
    // the wheel does, with the click.
    platform::Access access() const override;
    void onSetValue(double value) override;

    int index = 0;
    bool pressed = false;
    double startY = 0;  // virtual units
    static constexpr double kStepThreshold = 15;
    // The strips above and below the window, where the picture draws the ^
    // and the v with the digit beside the one shown (tools/make_pictures.py).
    static constexpr double kArrowStrip = 42;

private:
    // Which way a tap turns the wheel: the ^ brings the digit drawn above
    // (one less), the v the digit below (one more); none in the window.
    int arrowAt(double pointY) const;
    // One turn of `by` digits within 0 … 9, with the click.
    void turn(int by);
    void commit();
    double AppState::*workingCopy_;
    int highest_;
    int tapTurn_ = 0;           // what a tap of the press under way turns
    bool dragStepped_ = false;  // the press under way has turned the wheel
    WheelSteps wheel_;
    std::string spokenName_;
};

}  // namespace vantora
