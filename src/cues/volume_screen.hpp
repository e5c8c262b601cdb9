// The volume screen rmVolume, reached from the timer settings: the title,
// then one row per volume (all sounds, the voice, the cues), its label over
// its − and + with the number shown large between them. The back key (or
// the back button on the screen) returns to the settings.
#pragma once

#include <span>

#include "base/context.hpp"
#include "cues/volume_controls.hpp"

namespace vantora {

// The three volumes, top to bottom.
std::span<const VolumeSetting> volumeSettings();

void createVolumeScreen(Context& ctx);

}  // namespace vantora
