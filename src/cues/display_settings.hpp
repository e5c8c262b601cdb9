// The display rows of the timer settings screen, under its cue rows: the
// call on screen, the flash at the cues, vibration, and the get-ready
// count before a workout's first round.
#pragma once

#include <span>

#include "base/picture_control.hpp"
#include "base/wheel_steps.hpp"

namespace vantora {

// One of a few values, shown on a small box: a tap takes the next one (after
// the last, the first), the wheel and the arrow keys step up or down, Home
// and End give the first and the last. Each change clicks and writes the
// settings file.
class ChoiceField : public PictureControl {
public:
    ChoiceField(Context& ctx, std::string name, double AppState::*setting,
                std::span<const double> choices);
    void onPressed() override;
    bool onWheel(double notches) override;
    void onDraw(platform::Renderer& renderer) override;
    // A spin button named by its row, its value said in seconds or "off".
    platform::Access access() const override;
    // A key or assistive technology asks for `value`: the next choice that
    // way, or as far as a page step reaches.
    void onSetValue(double value) override;

    std::string spokenLabel;

private:
    void choose(double value);
    double AppState::*setting_;
    std::span<const double> choices_;
    WheelSteps wheel_;
};

// Makes the rows from `top` down; returns where they end.
double createDisplaySettings(Context& ctx, double top);

}  // namespace vantora
