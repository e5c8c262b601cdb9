#include "cues/cue_screens.hpp"

#include "cues/cue_time_screens.hpp"
#include "cues/settings_screen.hpp"
#include "cues/sound_pickers.hpp"

namespace vantora {

void createRmSettings(Context& ctx) { createSettingsScreen(ctx); }

void createRmRoundStartSoundSelector(Context& ctx) {
    createSoundPicker(ctx, "rmRoundStartSoundSelector");
}
void createRmRoundEndSoundSelector(Context& ctx) {
    createSoundPicker(ctx, "rmRoundEndSoundSelector");
}
void createRmRoundWarningSoundSelector(Context& ctx) {
    createSoundPicker(ctx, "rmRoundWarningSoundSelector");
}
void createRmRestWarningSoundSelector(Context& ctx) {
    createSoundPicker(ctx, "rmRestWarningSoundSelector");
}
void createRmRepeatingChimeSoundSelector(Context& ctx) {
    createSoundPicker(ctx, "rmRepeatingChimeSoundSelector");
}

void createRmEndOfRoundWarningTime(Context& ctx) {
    createCueTimeScreen(ctx, "rmEndOfRoundWarningTime");
}
void createRmEndOfRestWarningTime(Context& ctx) {
    createCueTimeScreen(ctx, "rmEndOfRestWarningTime");
}
void createRmRepeatingChimeTime(Context& ctx) { createCueTimeScreen(ctx, "rmRepeatingChimeTime"); }

}  // namespace vantora
