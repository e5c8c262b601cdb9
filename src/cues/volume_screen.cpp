/*
 * Builds the volume screen from a table with one entry per volume. The rows share a single
 * VolumeSample, so changes made in different rows also fall under the same gap between samples.
 * The controls keep references to the table's entries and to that sample.
 */
#include "cues/volume_screen.hpp"

#include <array>
#include <string>

#include "base/text_label.hpp"
#include "base/view_scaling.hpp"
#include "cues/volume_controls.hpp"
#include "platform/virtual_screen.hpp"

namespace vantora {

namespace {

using platform::Font;
using platform::kVirtualCentreX;
using S = AppState;

// The order here is the order of the rows from top to bottom. The table must have static lifetime,
// because the controls refer to its entries long after createRow has returned.
const std::array<VolumeSetting, 3> kVolumes{{
    {&S::varMasterVolume, "All Sounds", "All sounds volume", "Lower all sounds", "Raise all sounds",
     false},
    {&S::varVoiceVolume, "Voice: the calls", "Voice volume", "Lower the voice", "Raise the voice",
     true},
    {&S::varCuesVolume, "Cues: the timer's cues and the click", "Cues volume", "Lower the cues",
     "Raise the cues", false},
}};

constexpr double kTitleY = 56;
// The row tops are 150, 420 and 690.
constexpr double kFirstRowY = 150, kRowPitch = 270;
constexpr double kLabelHeight = 50;
// − number + across the middle; the number's box is as high as a button
// and then some.
constexpr double kSubX = 50, kValueX = 190, kAddX = 560;
constexpr double kButtonHeight = 110;

void createRow(Context& ctx, const VolumeSetting& setting, VolumeSample& sample, double top,
               int row) {
    const std::string n = std::to_string(row);
    auto& label = ctx.rt.create<TextLabel>(ctx, "objVolumeLabel" + n, std::string(setting.label),
                                           Font::Small, kVirtualCentreX, top);
    label.spoken = false;  // its controls say it
    const double rowY = top + kLabelHeight;
    // The sign, -1 here and 1 below, decides the button's picture, its spoken name and the
    // direction of its step.
    ctx.rt.create<VolumeStepButton>(ctx, "objVolumeSub" + n, setting, sample, -1).at(kSubX, rowY);
    auto& value = ctx.rt.create<VolumeValue>(ctx, "objVolumeValue" + n, setting, sample);
    // The number's box runs from x 190 to 530, which leaves 30 units before the plus button.
    value.x = kValueX;
    // The box is 130 high against the button's 110, so it starts 10 above the buttons and shares
    // their middle.
    value.y = rowY + (kButtonHeight - VolumeValue::kHeight) / 2;
    ctx.rt.create<VolumeStepButton>(ctx, "objVolumeAdd" + n, setting, sample, 1).at(kAddX, rowY);
}

}  // namespace

void createVolumeScreen(Context& ctx) {
    ctx.rt.create<TextLabel>(ctx, "objLabelVolume", "Volume", Font::Medium, kVirtualCentreX,
                             kTitleY);
    // Made before the rows, since each of them takes a reference to it.
    auto& sample = ctx.rt.create<VolumeSample>(ctx);
    for (std::size_t i = 0; i < kVolumes.size(); ++i)
        createRow(ctx, kVolumes[i], sample, kFirstRowY + kRowPitch * static_cast<double>(i),
                  static_cast<int>(i));
    ctx.rt.create<objScaleView>(ctx);
}

}  // namespace vantora
