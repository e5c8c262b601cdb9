#include "cues/cue_screens.hpp"

#include "shell/placeholder.hpp"

namespace vantora {

void createRmSettings(Context& ctx) { createPlaceholder(ctx, "rmSettings"); }
void createRmRoundStartSoundSelector(Context& ctx) {
    createPlaceholder(ctx, "rmRoundStartSoundSelector");
}
void createRmRoundEndSoundSelector(Context& ctx) {
    createPlaceholder(ctx, "rmRoundEndSoundSelector");
}
void createRmRoundWarningSoundSelector(Context& ctx) {
    createPlaceholder(ctx, "rmRoundWarningSoundSelector");
}
void createRmRestWarningSoundSelector(Context& ctx) {
    createPlaceholder(ctx, "rmRestWarningSoundSelector");
}
void createRmRepeatingChimeSoundSelector(Context& ctx) {
    createPlaceholder(ctx, "rmRepeatingChimeSoundSelector");
}
void createRmEndOfRoundWarningTime(Context& ctx) {
    createPlaceholder(ctx, "rmEndOfRoundWarningTime");
}
void createRmEndOfRestWarningTime(Context& ctx) {
    createPlaceholder(ctx, "rmEndOfRestWarningTime");
}
void createRmRepeatingChimeTime(Context& ctx) { createPlaceholder(ctx, "rmRepeatingChimeTime"); }

}  // namespace vantora
