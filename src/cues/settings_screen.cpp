#include "cues/settings_screen.hpp"

#include "base/swipe.hpp"
#include "base/text_label.hpp"
#include "base/view_scaling.hpp"
#include "cues/cue_rows.hpp"
#include "cues/cue_time_screens.hpp"
#include "cues/display_settings.hpp"
#include "cues/settings_controls.hpp"
#include "platform/virtual_screen.hpp"

namespace vantora {

namespace {

using platform::Font;

// Each cue is a block: its label, then the toggle at the left with the sound
// field beside it, and for a timed cue the time field under the sound field.
// The five blocks end well above the menu bar (y 1190).
constexpr double kTitleY = 56;
constexpr double kFirstBlockY = 100, kBlockGap = 30;
constexpr double kRowX = 50, kRowWidth = 620;
constexpr double kLabelHeight = 40;
constexpr double kToggleHeight = 80;
constexpr double kFieldX = 200;
constexpr double kFieldInset = 2;  // centres the 76-high field on the 80-high toggle
constexpr double kTimeFieldGap = 10, kFieldHeight = 76;

void createToggle(Context& ctx, const CueRow& row, double y) {
    const std::string name(row.toggleName);
    CueToggle& toggle = row.toggleKind == ToggleKind::FlipsOnReleaseAndStoresOnOpening
                            ? ctx.rt.create<objEndOfRestWarningToggle>(ctx, name, row.toggle)
                            : ctx.rt.create<CueToggle>(ctx, name, row.toggle);
    toggle.at(kRowX, y);
    toggle.spokenLabel = row.label;
}

// Returns the height the block takes.
double createBlock(Context& ctx, const CueRow& row, double top) {
    auto& label = ctx.rt.create<TextLabel>(ctx, std::string(row.labelName), std::string(row.label),
                                           Font::Small, kRowX, top);
    label.sizeOverride = platform::Size{kRowWidth, kLabelHeight};
    label.spoken = false;  // its controls say it

    const double rowY = top + kLabelHeight;
    createToggle(ctx, row, rowY);
    auto& sound = ctx.rt.create<SoundField>(ctx, std::string(row.soundFieldName), row.sound,
                                            row.pickerScreen);
    sound.at(kFieldX, rowY + kFieldInset);
    sound.spokenLabel = std::string(row.label) + " sound";
    if (!row.timed()) return kLabelHeight + kToggleHeight;

    const CueTimeScreenDef* time = cueTimeScreenOf(*row.timeScreen);
    const double timeY = rowY + kToggleHeight + kTimeFieldGap;
    auto& field = ctx.rt.create<TimeField>(ctx, std::string(row.timeFieldName), time->display,
                                           *row.timeScreen);
    field.at(kFieldX, timeY);
    field.spokenLabel = std::string(row.label) + " time";
    return kLabelHeight + kToggleHeight + kTimeFieldGap + kFieldHeight;
}

// Last, under the cues: "Volume" where the toggles stand, and the field
// that shows the three volumes and leads to their screen.
void createVolumeRow(Context& ctx, double top) {
    auto& label = ctx.rt.create<TextLabel>(ctx, "objLabelVolumeRow", "Volume", Font::Small,
                                           kFieldX / 2, top + kFieldHeight / 2);
    label.spoken = false;  // the field says it
    auto& field = ctx.rt.create<VolumeField>(ctx, "objVolumeField");
    field.at(kFieldX, top);
    field.spokenLabel = "Volume";
}

}  // namespace

void createSettingsScreen(Context& ctx) {
    ctx.rt.create<TextLabel>(ctx, "objLabelTimerSettings", "Timer Settings", Font::Medium,
                             platform::kVirtualCentreX, kTitleY);
    double top = kFirstBlockY;
    for (const CueRow& row : cueRows()) top += createBlock(ctx, row, top) + kBlockGap;
    createVolumeRow(ctx, top);
    top += kFieldHeight + kBlockGap;
    // The display rows, below the cues; the screen scrolls down to them.
    const double displayEnd = createDisplaySettings(ctx, top);
    createSwipeScrolling(ctx, kRowX, displayEnd);
    ctx.rt.create<objScaleView>(ctx);
}

}  // namespace vantora
