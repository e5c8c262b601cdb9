#include "cues/cue_screens.hpp"

#include "cues/cue_time_screens.hpp"
#include "cues/settings_screen.hpp"
#include "cues/sound_pickers.hpp"

namespace vantora {

void createRmSettings(Context& ctx) { createSettingsScreen(ctx); }

void createRmRoundStartSoundSelector(Context& ctx) {
    createSoundPicker(ctx, ScreenId::rmRoundStartSoundSelector);
}
void createRmRoundEndSoundSelector(Context& ctx) {
    createSoundPicker(ctx, ScreenId::rmRoundEndSoundSelector);
}
void createRmRoundWarningSoundSelector(Context& ctx) {
    createSoundPicker(ctx, ScreenId::rmRoundWarningSoundSelector);
}
void createRmRestWarningSoundSelector(Context& ctx) {
    createSoundPicker(ctx, ScreenId::rmRestWarningSoundSelector);
}
void createRmRepeatingChimeSoundSelector(Context& ctx) {
    createSoundPicker(ctx, ScreenId::rmRepeatingChimeSoundSelector);
}

void createRmEndOfRoundWarningTime(Context& ctx) {
    createCueTimeScreen(ctx, ScreenId::rmEndOfRoundWarningTime);
}
void createRmEndOfRestWarningTime(Context& ctx) {
    createCueTimeScreen(ctx, ScreenId::rmEndOfRestWarningTime);
}
void createRmRepeatingChimeTime(Context& ctx) {
    createCueTimeScreen(ctx, ScreenId::rmRepeatingChimeTime);
}

}  // namespace vantora
