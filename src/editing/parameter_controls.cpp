#include "editing/parameter_controls.hpp"

#include <algorithm>
#include <cmath>

#include "core/base/sounds.hpp"
#include "core/base/text_placement.hpp"
#include "core/base/time_setting.hpp"
#include "core/base/screen_id.hpp"
#include "core/timer/round_timer.hpp"
#include "editing/time_setting_digits.hpp"
#include "storage/settings_ini.hpp"

namespace vantora {

namespace {

constexpr double kLowestIntensity = 0.1, kHighestIntensity = 9.9;
constexpr double kTenths = 10;
constexpr double kFewestRounds = 1, kMostRounds = 99;

}  // namespace

double stepIntensity(double intensity, double step) {
    const double stepped = std::round((intensity + step) * kTenths) / kTenths;
    return std::clamp(stepped, kLowestIntensity, kHighestIntensity);
}

double stepRoundQuantity(double rounds, double step) {
    return std::clamp(rounds + step, kFewestRounds, kMostRounds);
}

ParameterStepButton::ParameterStepButton(Context& ctx, std::string name, std::string pictureName,
                                         double AppState::*value, double AppState::*increment,
                                         double sign, Step step)
    : PictureControl(ctx, std::move(name), std::move(pictureName), sign < 0 ? "-" : "+"),
      value_(value),
      increment_(increment),
      sign_(sign),
      step_(step) {}

void ParameterStepButton::onPressed() {
    playSound(ctx, kClickSound);
    ctx.st.*value_ = step_(ctx.st.*value_, sign_ * ctx.st.*increment_);
}

ParameterValueBox::ParameterValueBox(Context& ctx, std::string name, double AppState::*value,
                                     double AppState::*increment, ParameterStepButton::Step step,
                                     Format format)
    : PictureControl(ctx, std::move(name), "sprAddSubBox", ""),
      value_(value),
      increment_(increment),
      step_(step),
      format_(format) {}

bool ParameterValueBox::onWheel(double notches) {
    if (const int steps = wheel_.take(notches); steps != 0) {
        playSound(ctx, kClickSound);
        ctx.st.*value_ = step_(ctx.st.*value_, -steps * ctx.st.*increment_);
    }
    return true;
}

void ParameterValueBox::onDraw(platform::Renderer& renderer) {
    PictureControl::onDraw(renderer);
    scrDrawOnCenter(ctx, *this, platform::Font::Medium, format_(ctx.st.*value_));
}

objSaveWorkoutParameters::objSaveWorkoutParameters(Context& ctx)
    : PictureControl(ctx, "objSaveWorkoutParameters", "sprSaveButton", "Save") {}

// The lengths are committed before the write, so the file gets them; the
// reset comes after it and starts the workout over at the new lengths.
void objSaveWorkoutParameters::onPressed() {
    AppState& st = ctx.st;
    playSound(ctx, kClickSound);
    commitTimeSetting(st, roundTimeSettingDigits());
    commitTimeSetting(st, restTimeSettingDigits());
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
    ctx.rt.gotoScreen(screenIndex(ScreenId::rmMain));
}

}  // namespace vantora
