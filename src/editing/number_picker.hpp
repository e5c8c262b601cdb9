// The digit picker: a wheel of the digits 0 … 9 that the user drags up or
// down, one step per frame for a movement of more than 15 units. It edits a
// working copy of one digit of a time setting; the screen's save commits it.
#pragma once

#include <string>

#include "core/base/context.hpp"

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
    void onLeft() override;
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

private:
    void commit();
    double AppState::*workingCopy_;
    int highest_;
    std::string spokenName_;
};

}  // namespace vantora
