// The workout parameter screen rmWorkoutParameterSet, top to bottom: the
// round length and the rest length on digit pickers, the intensity and the
// rounds on − and + buttons, and Save and Cancel at the bottom, well away
// from the pickers (a drag lifted over them does nothing: they act on a
// press).
#include "base/main_display.hpp"
#include "base/text_label.hpp"
#include "base/view_scaling.hpp"
#include "editing/editing_screens.hpp"
#include "editing/parameter_controls.hpp"
#include "editing/time_setting_digits.hpp"
#include "platform/virtual_screen.hpp"

namespace vantora {

namespace {

using platform::Font;
using platform::kVirtualCentreX;
using S = AppState;

constexpr double kPickerHalfHeight = 70;

// Each label stands 40 above the controls it names, and the rest block repeats the round block 250
// lower.
constexpr double kRoundLabelY = 70, kRoundPickersY = 110;
constexpr double kRestLabelY = 320, kRestPickersY = 360;
constexpr double kIntensityLabelY = 580, kIntensityRowY = 620;
constexpr double kRoundsLabelY = 800, kRoundsRowY = 840;
constexpr double kButtonsY = 1060, kSaveX = 40, kCancelX = 380;

// − box + across the middle; the buttons are as high as the box.
constexpr double kSubX = 95, kBoxX = 260, kAddX = 515;

// labelText serves twice: as the heading and as the start of each picker's spoken name. The
// pickers load their working copies from the committed digits while they are created, so the
// settings must be in the app state before this runs.
void createLength(Context& ctx, const char* label, const char* labelText, const char* colon,
                  const TimeSettingDigits& digits, double labelY, double pickersY) {
    ctx.rt.create<TextLabel>(ctx, label, labelText, Font::Small, kVirtualCentreX, labelY);
    createTimeSettingPickers(ctx, digits, pickersY, labelText);
    // pickersY is the top of the pickers, so the offset brings the colon down beside their digits:
    // 110 + 70 = 180 for the round length.
    ctx.rt.create<TextLabel>(ctx, colon, ":", Font::Large, kVirtualCentreX,
                             pickersY + kPickerHalfHeight);
}

// The row holds its SteppedValue itself, and the controls made from it keep references into it. It
// must therefore outlive them, as the constants below do; a temporary row would leave them
// dangling.
struct StepperRow {
    const char* label;
    const char* labelText;
    const char* box;
    const char* sub;
    const char* add;
    SteppedValue value;
    const char* spokenSub;
    const char* spokenAdd;
};

// Both buttons and the box get the same row.value, so a press, a wheel notch and a value set
// through the box change one app-state field under one set of limits.
void createStepperRow(Context& ctx, const StepperRow& row, double labelY, double rowY) {
    ctx.rt.create<TextLabel>(ctx, row.label, row.labelText, Font::Small, kVirtualCentreX, labelY);
    ctx.rt.create<ParameterStepButton>(ctx, row.sub, "sprSubButton", row.value, -1, row.spokenSub)
        .at(kSubX, rowY);
    ctx.rt.create<ParameterValueBox>(ctx, row.box, row.value).at(kBoxX, rowY);
    ctx.rt.create<ParameterStepButton>(ctx, row.add, "sprAddButton", row.value, 1, row.spokenAdd)
        .at(kAddX, rowY);
}

// stepIntensity keeps this value on tenths; the size of a step comes from varIntensityIncrement,
// not from this table.
const StepperRow kIntensity{"objLabelSetIntensity",
                            "Set Intensity",
                            "objSetIntensity",
                            "objSubIntensity",
                            "objAddIntensity",
                            {&S::varIntensity, &S::varIntensityIncrement, kLowestIntensity,
                             kHighestIntensity, stepIntensity, intensityText, "Intensity"},
                            "Lower intensity",
                            "Raise intensity"};

const StepperRow kRounds{"objLabelSetRounds",
                         "Set Rounds",
                         "objSetRoundQuantity",
                         "objSubRoundQuantity",
                         "objAddRoundQuantity",
                         {&S::varRoundQuantity, &S::varRoundQuantityIncrement, kFewestRounds,
                          kMostRounds, stepRoundQuantity, wholeNumberText, "Rounds"},
                         "Fewer rounds",
                         "More rounds"};

}  // namespace

// The lengths are edited in working copies, the two stepper rows in the live values, which is why
// leaving through Cancel drops only the lengths.
void createRmWorkoutParameterSet(Context& ctx) {
    createLength(ctx, "objLabelSetRoundLength", "Set Round Length", "objLabelRoundColon",
                 roundTimeSettingDigits(), kRoundLabelY, kRoundPickersY);
    createLength(ctx, "objLabelSetRestLength", "Set Rest Length", "objLabelRestColon",
                 restTimeSettingDigits(), kRestLabelY, kRestPickersY);
    createStepperRow(ctx, kIntensity, kIntensityLabelY, kIntensityRowY);
    createStepperRow(ctx, kRounds, kRoundsLabelY, kRoundsRowY);
    ctx.rt.create<objSaveWorkoutParameters>(ctx).at(kSaveX, kButtonsY);
    ctx.rt.create<objCancel>(ctx).at(kCancelX, kButtonsY);
    ctx.rt.create<objScaleView>(ctx);
}

}  // namespace vantora
