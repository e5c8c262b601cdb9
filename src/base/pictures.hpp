// Every picture the app draws, typed once: its name, its size in virtual
// units, how many frames (looks) it has, and for a picture that the app
// writes on, the margins its text keeps at the left and the right (a rounded
// edge, a chevron). The SVG files under assets/pictures are drawn to these
// sizes, a chevron in the middle of its margin; the headless backend takes
// its picture sizes from here, so tests touch controls where the app shows
// them.
#pragma once

#include <array>
#include <string_view>

namespace vantora {

struct PictureDef {
    std::string_view name;
    double w;
    double h;
    int frames;
    double textLeft = 0;
    double textRight = 0;
};

inline constexpr auto kPictures = std::to_array<PictureDef>({
    // Main screen.
    {"sprRoundTimer", 680, 220, 2, 24, 24},   // 0 active, 1 inactive
    {"sprRestTimer", 680, 110, 2, 24, 24},    // 0 active, 1 inactive
    {"sprRoundNumber", 680, 96, 1, 18, 18},   // also the entries of the sound pickers
    {"sprWorkoutName", 680, 130, 1, 22, 64},  // a chevron
    {"sprRoundLength", 160, 110, 1, 10, 10},  // the four parameter fields
    {"sprStartButton", 420, 200, 2},          // 0 idle, 1 running
    {"sprResetButton", 220, 200, 2},          // 0 enabled, 1 disabled
    {"sprTimerRunningAnimation", 720, 20, 8},
    // Menu bar.
    {"sprMenuBackground", 720, 90, 6},  // frame n marks button n
    {"sprMainButton", 100, 72, 1},
    {"sprSettingsButton", 100, 72, 1},
    {"sprEditButton", 100, 72, 1},
    {"sprHelpButton", 100, 72, 1},
    {"sprShareButton", 100, 72, 1},
    {"sprStatsButton", 100, 72, 1},
    // Workout parameters and cue times.
    {"sprNumberPicker", 100, 140, 10},  // frame n shows the digit n
    // Laid over a picker: frame n shows n as the digit above or below the
    // one in the window, where the wheel can turn to it.
    {"sprNumberPickerAbove", 100, 140, 10},
    {"sprNumberPickerBelow", 100, 140, 10},
    {"sprAddSubBox", 200, 110, 1, 12, 12},
    {"sprSubButton", 110, 110, 1},
    {"sprAddButton", 110, 110, 1},
    {"sprSaveButton", 300, 110, 1},
    {"sprCancelButton", 300, 110, 1},
    // Timer settings and the workout editor.
    {"sprToggle", 130, 80, 2},                  // 0 on, 1 off
    {"sprSoundSelection", 470, 76, 1, 18, 52},  // a chevron
    {"sprFreqSelectorSmall", 110, 76, 1, 10, 10},
    {"sprNumberButton", 130, 130, 1, 12, 12},
    {"sprResetWorkoutButton", 300, 90, 1},
    {"sprResetConfirmationBox", 560, 300, 1},
    {"sprOkButton", 240, 90, 1},
    {"sprCancelSmallButton", 240, 90, 1},
    // Statistics.
    {"sprStatsResetButton", 300, 90, 1},
    {"sprHistoryButton", 300, 90, 1},
    {"sprResetStatsBox", 560, 300, 1},
    // Share and rate.
    {"sprShareFacebook", 560, 110, 1},
    {"sprShareWebsite", 560, 110, 1},
    {"sprShareTwitter", 560, 110, 1},
    {"sprShareRate", 560, 110, 1},
    {"sprRateNever", 560, 110, 1},
    {"sprRateLater", 560, 110, 1},
    {"sprRateOk", 560, 110, 1},
    // Scrolling screens.
    {"sprWorkoutRow", 650, 130, 1, 22, 64},  // a row of the workout selection, up to the track
    {"sprSwipeThumb", 50, 96, 1},            // where the list stands on the scroll track
    // The way back on a device without a back gesture.
    {"sprBackButton", 240, 110, 1},
});

constexpr const PictureDef* findPicture(std::string_view name) {
    for (const PictureDef& p : kPictures)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace vantora
