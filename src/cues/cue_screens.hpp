// The timer settings screen, the five sound pickers and the three cue time
// screens.
#pragma once

#include "core/base/context.hpp"

namespace vantora {

void createRmSettings(Context& ctx);
void createRmRoundStartSoundSelector(Context& ctx);
void createRmRoundEndSoundSelector(Context& ctx);
void createRmRoundWarningSoundSelector(Context& ctx);
void createRmRestWarningSoundSelector(Context& ctx);
void createRmRepeatingChimeSoundSelector(Context& ctx);
void createRmEndOfRoundWarningTime(Context& ctx);
void createRmEndOfRestWarningTime(Context& ctx);
void createRmRepeatingChimeTime(Context& ctx);

}  // namespace vantora
