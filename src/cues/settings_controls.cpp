/*
 * Draws and operates the controls of the timer settings rows. The toggles and most fields keep a
 * pointer to a member of AppState, not a copy, so each text is read from the current state when it
 * is needed. A toggle changes its setting and stores it, while a field only leads to the screen
 * where its value is set. The field classes differ in the text() they supply, which CueField both
 * draws and speaks.
 */
#include "cues/settings_controls.hpp"

#include "base/main_display.hpp"
#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/text_placement.hpp"
#include "cues/cue_sounds.hpp"
#include "storage/settings_ini.hpp"

namespace vantora {

namespace {

int toggleLook(double setting) { return setting != 0 ? 0 : 1; }

}  // namespace

CueToggle::CueToggle(Context& ctx, std::string name, double AppState::*setting)
    : PictureControl(ctx, std::move(name), "sprToggle", ""), setting_(setting) {
    frame = toggleLook(ctx.st.*setting_);
}

void CueToggle::onPressed() { flip(); }

platform::Access CueToggle::access() const {
    platform::Access a = accessOf(platform::Role::Switch, spokenLabel);
    a.checked = ctx.st.*setting_ != 0;
    return a;
}

// Any nonzero setting counts as on and becomes 0; from 0 it becomes 1. The frame is kept apart
// from the setting, so both change here together, and the file is written last so that it holds
// the new value.
void CueToggle::flip() {
    playSound(ctx, kClickSound);
    double& setting = ctx.st.*setting_;
    setting = setting != 0 ? 0 : 1;
    frame = toggleLook(setting);
    scrWriteIni(ctx);
}

objEndOfRestWarningToggle::objEndOfRestWarningToggle(Context& ctx, std::string name,
                                                     double AppState::*setting)
    : CueToggle(ctx, std::move(name), setting) {
    // The base constructor has already set the frame. These calls run once per construction and
    // leave the setting as it is.
    playSound(ctx, kClickSound);
    scrWriteIni(ctx);
}

CueField::CueField(Context& ctx, std::string name, ScreenId target)
    : PictureControl(ctx, std::move(name), "sprSoundSelection", ""), target_(target) {}

void CueField::onPressed() {
    playSound(ctx, kClickSound);
    ctx.rt.gotoScreen(screenIndex(target_));
}

platform::Access CueField::access() const {
    return accessOf(platform::Role::Button, labelled(spokenLabel, text()));
}

void CueField::onDraw(platform::Renderer& renderer) {
    // The picture goes first, so that the text lies on top of it.
    PictureControl::onDraw(renderer);
    scrDrawOnCenter(ctx, *this, platform::Font::Small, text());
}

SoundField::SoundField(Context& ctx, std::string name, std::string AppState::*sound,
                       ScreenId pickerScreen)
    : CueField(ctx, std::move(name), pickerScreen), sound_(sound) {}

std::string SoundField::text() const { return scrGetSoundDisplay(ctx.st.*sound_); }

VolumeField::VolumeField(Context& ctx, std::string name)
    : CueField(ctx, std::move(name), ScreenId::rmVolume) {}

std::string VolumeField::text() const {
    return "All " + wholeNumberText(ctx.st.varMasterVolume) + " · Voice " +
           wholeNumberText(ctx.st.varVoiceVolume) + " · Cues " +
           wholeNumberText(ctx.st.varCuesVolume);
}

TimeField::TimeField(Context& ctx, std::string name, std::string AppState::*display,
                     ScreenId timeScreen)
    : CueField(ctx, std::move(name), timeScreen), display_(display) {}

// Nothing is formatted here: a changed time shows only once its display string has been rebuilt.
std::string TimeField::text() const { return ctx.st.*display_; }

}  // namespace vantora
