// The three cue time screens: the end-of-round warning time, the end-of-rest
// warning time and the repeating-chime interval, each edited with four digit
// pickers on working copies and committed only by Save.
#pragma once

#include <string>
#include <string_view>

#include "base/picture_control.hpp"
#include "base/screen_id.hpp"
#include "editing/time_setting_digits.hpp"

namespace vantora {

struct CueTimeScreenDef {
    ScreenId screen;
    std::string_view title;
    // Minute tens, minute ones, second tens, second ones.
    TimeSettingDigits digits;
    std::string AppState::*display;
    std::string_view saveName;
    std::string_view cancelName;
    bool cancelClicks;
};

// The time screen row of a screen; nullptr when there is none.
const CueTimeScreenDef* cueTimeScreenOf(ScreenId screen);

// Commits the working copies, never to less than 00:01, rebuilds the display
// string, writes the settings file and returns to the settings screen.
class CueTimeSave : public PictureControl {
public:
    CueTimeSave(Context& ctx, const CueTimeScreenDef& def);
    void onPressed() override;
    platform::Access access() const override;

private:
    const CueTimeScreenDef& def_;
};

// Returns to the settings screen and leaves the working copies where they are.
class CueTimeCancel : public PictureControl {
public:
    CueTimeCancel(Context& ctx, const CueTimeScreenDef& def);
    void onPressed() override;
    platform::Access access() const override;

private:
    bool clicks_;
};

// Builds a time screen from its row of the table.
void createCueTimeScreen(Context& ctx, const CueTimeScreenDef& def);

}  // namespace vantora
