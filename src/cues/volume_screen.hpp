// The volume screen rmVolume, reached from the timer settings: the title,
// then one row per volume (all sounds, the voice, the cues), its label over
// its − and + with the number shown large between them. The back key (or
// the back button on the screen) returns to the settings.
#pragma once

#include "base/context.hpp"

namespace vantora {

void createVolumeScreen(Context& ctx);

}  // namespace vantora
