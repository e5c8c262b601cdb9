/*
 * Builds the three cue time screens from one constant table, so they differ only in their row:
 * title, digits, display string, control names and whether cancel clicks. The pickers and Save
 * both work from the row's digits, each of which pairs a committed field with a working copy. Save
 * moves the working copies into the committed fields, derives the display string from those and
 * stores the settings; Cancel only leaves. Both lead back to the settings screen.
 */
#include "cues/cue_time_screens.hpp"

#include <array>

#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/text_label.hpp"
#include "base/time_setting.hpp"
#include "base/view_scaling.hpp"
#include "platform/virtual_screen.hpp"
#include "storage/settings_ini.hpp"

namespace vantora {

namespace {

using S = AppState;
using Id = ScreenId;

// The chime screen carries a cancel too, clicking like the end-of-round one:
// a screen with a Save and no way out but the back key would surprise.
const std::array<CueTimeScreenDef, 3> kTimeScreens{{
    {Id::rmEndOfRoundWarningTime,
     "Set End Of Round Warning Time",
     {{{"objEndOfRoundWarningMinuteTens", &S::varEndOfRoundMinuteTens,
        &S::varEndOfRoundMinuteTensTemp, kHighestDigit},
       {"objEndOfRoundWarningMinuteOnes", &S::varEndOfRoundMinuteOnes,
        &S::varEndOfRoundMinuteOnesTemp, kHighestDigit},
       {"objEndOfRoundWarningSecondTens", &S::varEndOfRoundSecondTens,
        &S::varEndOfRoundSecondTensTemp, kHighestSecondTens},
       {"objEndOfRoundWarningSecondOnes", &S::varEndOfRoundSecondOnes,
        &S::varEndOfRoundSecondOnesTemp, kHighestDigit}}},
     &S::varEndOfRoundLengthDisplay,
     "objEndOfRoundWarningSave",
     "objEndOfRoundWarningCancel",
     true},
    {Id::rmEndOfRestWarningTime,
     "Set End Of Rest Warning Time",
     {{{"objEndOfRestWarningMinuteTens", &S::varEndOfRestMinuteTens, &S::varEndOfRestMinuteTensTemp,
        kHighestDigit},
       {"objEndOfRestWarningMinuteOnes", &S::varEndOfRestMinuteOnes, &S::varEndOfRestMinuteOnesTemp,
        kHighestDigit},
       {"objEndOfRestWarningSecondTens", &S::varEndOfRestSecondTens, &S::varEndOfRestSecondTensTemp,
        kHighestSecondTens},
       {"objEndRestOfWarningSecondOnes", &S::varEndOfRestSecondOnes, &S::varEndOfRestSecondOnesTemp,
        kHighestDigit}}},
     &S::varEndOfRestLengthDisplay,
     "objEndOfRestWarningSave",
     "objEndOfRestWarningCancel",
     false},
    {Id::rmRepeatingChimeTime,
     "Set Repeating Chime Time",
     {{{"objRepeatingChimeMinuteTens", &S::varRepeatingChimeMinuteTens,
        &S::varRepeatingChimeMinuteTensTemp, kHighestDigit},
       {"objRepeatingChimeMinuteOnes", &S::varRepeatingChimeMinuteOnes,
        &S::varRepeatingChimeMinuteOnesTemp, kHighestDigit},
       {"objRepeatingChimeSecondTens", &S::varRepeatingChimeSecondTens,
        &S::varRepeatingChimeSecondTensTemp, kHighestSecondTens},
       {"objRepeatingChimeSecondOnes", &S::varRepeatingChimeSecondOnes,
        &S::varRepeatingChimeSecondOnesTemp, kHighestDigit}}},
     &S::varRepeatingChimeLengthDisplay,
     "objRepeatingChimeSave",
     "objRepeatingChimeCancel",
     true},
}};

// Save and Cancel sit well below the pickers; they act on a press, so a drag
// lifted over them does nothing.
constexpr double kTitleY = 200;
constexpr double kUnitLabelY = 330;
constexpr double kPickerY = 370;
constexpr double kColonY = 440;
constexpr double kButtonsY = 640, kSaveX = 40, kCancelX = 380;

// Reads the committed fields, not the working copies. The result is filled by position, so the
// table must keep its order of minute tens, minute ones, second tens, second ones: 0, 1, 3, 0
// stands for 01:30.
TimeDigits committed(const AppState& st, const CueTimeScreenDef& def) {
    const auto& d = def.digits;
    return {st.*d[0].digit, st.*d[1].digit, st.*d[2].digit, st.*d[3].digit};
}

// Each unit label is centred over its pair of pickers: halfway between the x of the first and the
// point 100 to the right of the second's x. Pickers at 10 and 130, for example, would give (10 +
// 130 + 100) / 2 = 120. The colon and the title share the centre of the virtual screen.
void createLabels(Context& ctx, const CueTimeScreenDef& def) {
    using platform::Font;
    ctx.rt.create<TextLabel>(ctx, "objLabelTimeTitle", std::string(def.title), Font::Small,
                             platform::kVirtualCentreX, kTitleY);
    ctx.rt.create<TextLabel>(ctx, "objLabelMinutes", "Minutes", Font::Small,
                             (kTimeSettingPickerX[0] + kTimeSettingPickerX[1] + 100) / 2,
                             kUnitLabelY);
    ctx.rt.create<TextLabel>(ctx, "objLabelSeconds", "Seconds", Font::Small,
                             (kTimeSettingPickerX[2] + kTimeSettingPickerX[3] + 100) / 2,
                             kUnitLabelY);
    ctx.rt.create<TextLabel>(ctx, "objLabelTimeColon", ":", Font::Medium, platform::kVirtualCentreX,
                             kColonY);
}

}  // namespace

// The pointer leads into a table that lives as long as the program, so builders and controls may
// hold on to the row.
const CueTimeScreenDef* cueTimeScreenOf(ScreenId screen) {
    for (const CueTimeScreenDef& d : kTimeScreens)
        if (d.screen == screen) return &d;
    return nullptr;
}

// The button keeps a reference to its row and reads it again at each press, so the row must
// outlive the button. A definition built on the stack would not do.
CueTimeSave::CueTimeSave(Context& ctx, const CueTimeScreenDef& def)
    : PictureControl(ctx, std::string(def.saveName), "sprSaveButton", "Save"), def_(def) {}

// The minimum applies only when every other digit is 0: 00:10 and 01:00 are
// kept as they are, 00:00 becomes 00:01.
platform::Access CueTimeSave::access() const { return accessOf(platform::Role::Button, "Save"); }

platform::Access CueTimeCancel::access() const {
    return accessOf(platform::Role::Button, "Cancel");
}

void CueTimeSave::onPressed() {
    playSound(ctx, kClickSound);
    AppState& st = ctx.st;
    // The commit has to come before the display string is built, since it may change what was
    // entered: with all four working copies at 0 it stores 00:01, and the string must show that
    // and not 00:00. The file is written once both are in the state, and the screen is left last.
    commitTimeSetting(st, def_.digits);
    st.*def_.display = timeSettingDisplay(committed(st, def_));
    scrWriteIni(ctx);
    ctx.rt.gotoScreen(screenIndex(ScreenId::rmSettings));
}

// Unlike Save, this copies the one flag it needs and keeps no reference to the row.
CueTimeCancel::CueTimeCancel(Context& ctx, const CueTimeScreenDef& def)
    : PictureControl(ctx, std::string(def.cancelName), "sprCancelButton", "Cancel"),
      clicks_(def.cancelClicks) {}

// Touches neither the committed digits nor the settings file. The click depends on the row: the
// end-of-rest screen cancels silently, the other two click.
void CueTimeCancel::onPressed() {
    if (clicks_) playSound(ctx, kClickSound);
    ctx.rt.gotoScreen(screenIndex(ScreenId::rmSettings));
}

// The row is passed on by reference to Save, so it must outlive the screen and not just this call.
// Pickers and Save get the same digits, which is what makes Save commit the very copies that the
// pickers edit.
void createCueTimeScreen(Context& ctx, const CueTimeScreenDef& def) {
    createLabels(ctx, def);
    createTimeSettingPickers(ctx, def.digits, kPickerY, def.title);
    ctx.rt.create<CueTimeSave>(ctx, def).at(kSaveX, kButtonsY);
    ctx.rt.create<CueTimeCancel>(ctx, def).at(kCancelX, kButtonsY);
    ctx.rt.create<objScaleView>(ctx);
}

}  // namespace vantora
