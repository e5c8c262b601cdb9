// The controls of a cue's row on the timer settings screen: the on/off
// toggle and the two fields, one showing the cue's sound and leading to its
// picker, one showing its time and leading to its time screen.
#pragma once

#include <string>

#include "base/picture_control.hpp"
#include "base/screen_id.hpp"

namespace vantora {

// Flips its cue on a press, clicking and writing the settings file. Frame 0
// is the on look, frame 1 the off look.
class CueToggle : public PictureControl {
public:
    CueToggle(Context& ctx, std::string name, double AppState::*setting);
    void onPressed() override;
    // A switch named by its cue, checked while the cue is on.
    platform::Access access() const override;

    std::string spokenLabel;  // the cue's label

protected:
    void flip();

private:
    double AppState::*setting_;
};

// Flips when a finger is lifted over it, wherever that touch went down on
// this screen (the touch that led here, from a picker entry or a save, is
// not one of this screen's). Its creation clicks and writes the settings
// file, so every opening of the settings screen stores what a picker chose.
class objEndOfRestWarningToggle : public CueToggle {
public:
    objEndOfRestWarningToggle(Context& ctx, std::string name, double AppState::*setting);
    void onPressed() override {}
    void onReleasedOver() override { flip(); }
};

// A field that shows a text on its picture and leads to another screen.
class CueField : public PictureControl {
public:
    CueField(Context& ctx, std::string name, ScreenId target);
    void onPressed() override;
    void onDraw(platform::Renderer& renderer) override;
    // A button named by its cue, what it sets and what it shows ("End Of
    // Round Warning time 00:10").
    platform::Access access() const override;

    std::string spokenLabel;  // the cue's label and what the field sets

protected:
    virtual std::string text() const = 0;

private:
    ScreenId target_;
};

class SoundField : public CueField {
public:
    SoundField(Context& ctx, std::string name, std::string AppState::*sound, ScreenId pickerScreen);

protected:
    std::string text() const override;

private:
    std::string AppState::*sound_;
};

// Shows the three volumes ("All 100 · Voice 100 · Cues 100") and leads to
// their screen.
class VolumeField : public CueField {
public:
    VolumeField(Context& ctx, std::string name);

protected:
    std::string text() const override;
};

// Shows the display string as it was built when the time was read or saved.
class TimeField : public CueField {
public:
    TimeField(Context& ctx, std::string name, std::string AppState::*display, ScreenId timeScreen);

protected:
    std::string text() const override;

private:
    std::string AppState::*display_;
};

}  // namespace vantora
