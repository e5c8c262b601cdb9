// The controls of the volume screen: a volume shown large between its − and
// + buttons, and the sample sound that a change plays.
#pragma once

#include <string>
#include <string_view>

#include "base/picture_control.hpp"
#include "base/wheel_steps.hpp"

namespace vantora {

inline constexpr double kLowestVolume = 0, kHighestVolume = 100, kVolumeStep = 5;

// A volume on the screen's grid: the nearest multiple of 5 within 0 … 100.
double volumeOnGrid(double volume);

// What a change of a volume lets the user hear: the sample of its kind,
// at once, or, while changes follow each other closely (a held key, a
// trackpad's wheel), once they leave a gap, so that no run of changes plays
// a sample for each of them.
class VolumeSample : public AppControl {
public:
    // At most one sample every kGapFrames frames: a third of a second.
    static constexpr int kGapFrames = 20;

    explicit VolumeSample(Context& ctx);
    void request(std::string sound);
    void onCountdown(int slot) override;

private:
    std::string pending_;
    bool waiting_ = false;  // a gap runs since the last sample
};

// One of the volumes: where it is kept, the texts that name it and the
// sound it samples with (a call, or the cue that starts a round).
struct VolumeSetting {
    double AppState::*volume;
    std::string_view label;
    std::string_view spokenName;
    std::string_view lower, raise;  // the buttons' names for a screen reader
    bool samplesVoice;
};

// Sets the volume on the grid, hands the volumes to the audio service,
// stores them and asks for the sample; nothing when it stays as it is.
void changeVolume(Context& ctx, VolumeSample& sample, const VolumeSetting& setting, double volume);

// − or +: each press steps its volume by 5.
class VolumeStepButton : public PictureControl {
public:
    VolumeStepButton(Context& ctx, std::string name, const VolumeSetting& setting,
                     VolumeSample& sample, double sign);
    void onPressed() override;
    platform::Access access() const override;

private:
    const VolumeSetting& setting_;
    VolumeSample& sample_;
    double sign_;
};

// The volume's number, drawn large; to the keyboard and a screen reader a
// spin button of 0 … 100 in steps of 5. Each notch of the mouse's wheel over
// it steps it: rolled away from the user it goes up.
class VolumeValue : public AppControl {
public:
    static constexpr double kWidth = 340, kHeight = 130;
    static constexpr double kTextScale = 0.6;  // of the large font

    VolumeValue(Context& ctx, std::string name, const VolumeSetting& setting, VolumeSample& sample);
    void onDraw(platform::Renderer& renderer) override;
    platform::Access access() const override;
    void onSetValue(double value) override;
    bool onWheel(double notches) override;

private:
    const VolumeSetting& setting_;
    VolumeSample& sample_;
    WheelSteps wheel_;
};

}  // namespace vantora
