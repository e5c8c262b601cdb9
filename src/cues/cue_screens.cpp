/*
 * Turns a screen id into a function that builds that screen. Table rows are resolved before the
 * function is handed out, so a gap in a table shows up when the builder is requested and not when
 * a user opens the screen.
 */
#include "cues/cue_screens.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

#include "cues/cue_rows.hpp"
#include "cues/cue_time_screens.hpp"
#include "cues/settings_screen.hpp"
#include "cues/sound_pickers.hpp"
#include "cues/volume_screen.hpp"

namespace vantora {

namespace {

template <class Row>
const Row& rowOf(const Row* row, ScreenId screen, std::string_view table) {
    if (row == nullptr)
        throw std::logic_error(std::string(screenName(screen)) + " has no row in the " +
                               std::string(table));
    return *row;
}

}  // namespace

void createRmSettings(Context& ctx) { createSettingsScreen(ctx); }
void createRmVolume(Context& ctx) { createVolumeScreen(ctx); }

std::function<void(Context&)> soundPickerScreen(ScreenId screen) {
    const SoundPickerDef& picker = rowOf(soundPickerOf(screen), screen, "sound picker table");
    const CueRow& row = rowOf(cueRowOfPicker(screen), screen, "cue table");
    // The captures refer to the table rows themselves, not to the local names, so the rows must
    // outlive the returned function.
    return [&picker, &row](Context& ctx) { createSoundPicker(ctx, picker, row); };
}

std::function<void(Context&)> cueTimeScreen(ScreenId screen) {
    const CueTimeScreenDef& def = rowOf(cueTimeScreenOf(screen), screen, "cue time screen table");
    return [&def](Context& ctx) { createCueTimeScreen(ctx, def); };
}

}  // namespace vantora
