/*
 * Changes volumes from buttons, the wheel or a directly set value, all by way of changeVolume,
 * which puts the value on the grid, applies and stores it, and asks for a sample. VolumeSample
 * spaces those samples with a countdown and remembers just the newest request made during a gap.
 * The controls hold references to their setting and sample, so both must outlive them.
 */
#include "cues/volume_controls.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/main_display.hpp"
#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "shouts/shout_catalogue.hpp"
#include "storage/settings_ini.hpp"

namespace vantora {

namespace {

// The sample's one countdown. onCountdown ignores its slot, so a second countdown on this control
// would also end the gap.
constexpr int kGapSlot = 0;

// A call for the voice; for the other two the cue that starts a round, as
// the user chose it (the click where that is silent).
std::string sampleOf(const Context& ctx, const VolumeSetting& setting) {
    if (setting.samplesVoice) return std::string(shoutCatalogue().front().sound1);
    const std::string& cue = ctx.st.varStartOfRoundSound;
    return cue == kSilentSound ? std::string(kClickSound) : cue;
}

}  // namespace

double volumeOnGrid(double volume) {
    // NaN would pass through round and clamp unchanged, so it is caught first and becomes 100.
    if (std::isnan(volume)) return kHighestVolume;
    // 47 / 5 is 9.4, rounds to 9 and gives 45; 103 rounds to 105 and is then clamped to 100.
    return std::clamp(std::round(volume / kVolumeStep) * kVolumeStep, kLowestVolume,
                      kHighestVolume);
}

VolumeSample::VolumeSample(Context& ctx) : AppControl(ctx, "objVolumeSample") {}

void VolumeSample::request(std::string sound) {
    // A later request replaces the pending one: of three within a gap, the first has played, the
    // second is dropped and the third plays when the gap ends.
    if (waiting_) {
        pending_ = std::move(sound);
        return;
    }
    playSound(ctx, sound);
    waiting_ = true;
    startCountdown(kGapSlot, kGapFrames);
}

void VolumeSample::onCountdown(int /*slot*/) {
    // Cleared before request() is called, which would otherwise put the sound back into pending_
    // and start no countdown.
    waiting_ = false;
    if (pending_.empty()) return;
    // The exchange empties pending_, so the sound is not repeated after the next gap, which this
    // request starts.
    request(std::exchange(pending_, {}));
}

void changeVolume(Context& ctx, VolumeSample& sample, const VolumeSetting& setting, double volume) {
    double& kept = ctx.st.*setting.volume;
    const double next = volumeOnGrid(volume);
    // Compared after rounding: with 45 kept, a wish for 46 also gives 45 and nothing is written or
    // played.
    if (next == kept) return;
    // The setting changes first because the next two calls get only ctx. The volumes are applied
    // before the sample is requested, so that it is heard at the new level.
    kept = next;
    applyVolumes(ctx);
    scrWriteIni(ctx);
    sample.request(sampleOf(ctx, setting));
}

VolumeStepButton::VolumeStepButton(Context& ctx, std::string name, const VolumeSetting& setting,
                                   VolumeSample& sample, double sign)
    : PictureControl(ctx, std::move(name), sign < 0 ? "sprSubButton" : "sprAddButton",
                     sign < 0 ? "-" : "+"),
      setting_(setting),
      sample_(sample),
      sign_(sign) {}

// At an end the value stays, and the click says the press was taken.
void VolumeStepButton::onPressed() {
    // changeVolume returns nothing, so comparing before and after shows whether the step took: at
    // 100, plus asks for 105 and stays at 100.
    const double before = ctx.st.*setting_.volume;
    changeVolume(ctx, sample_, setting_, before + sign_ * kVolumeStep);
    if (ctx.st.*setting_.volume == before) playSound(ctx, kClickSound);
}

platform::Access VolumeStepButton::access() const {
    return accessOf(platform::Role::Button,
                    std::string(sign_ < 0 ? setting_.lower : setting_.raise));
}

VolumeValue::VolumeValue(Context& ctx, std::string name, const VolumeSetting& setting,
                         VolumeSample& sample)
    : AppControl(ctx, std::move(name)), setting_(setting), sample_(sample) {
    sizeOverride = platform::Size{kWidth, kHeight};
}

void VolumeValue::onDraw(platform::Renderer& renderer) {
    const std::string text = wholeNumberText(ctx.st.*setting_.volume);
    const platform::Size size = renderer.measureScaledText(platform::Font::Large, kTextScale, text);
    renderer.drawScaledText(platform::Font::Large, kTextScale, text, x + (kWidth - size.w) / 2,
                            y + (kHeight - size.h) / 2);
}

platform::Access VolumeValue::access() const {
    platform::Access a = accessOf(platform::Role::SpinButton, std::string(setting_.spokenName));
    a.value = ctx.st.*setting_.volume;
    a.min = kLowestVolume;
    a.max = kHighestVolume;
    a.step = kVolumeStep;
    a.valueText = wholeNumberText(a.value);
    return a;
}

// Values off the grid are accepted and rounded: 63 becomes 65.
void VolumeValue::onSetValue(double value) { changeVolume(ctx, sample_, setting_, value); }

bool VolumeValue::onWheel(double notches) {
    // Positive steps lower the volume, hence the minus. Several steps make one change: 2 steps at
    // 50 give 40, with one write and one sample request.
    if (const int steps = wheel_.take(notches); steps != 0)
        changeVolume(ctx, sample_, setting_, ctx.st.*setting_.volume - steps * kVolumeStep);
    return true;
}

}  // namespace vantora
