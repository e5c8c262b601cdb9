// The timer settings screen, the five sound pickers, the three cue time
// screens and the volume screen.
#pragma once

#include <functional>

#include "base/context.hpp"
#include "base/screen_id.hpp"

namespace vantora {

void createRmSettings(Context& ctx);
void createRmVolume(Context& ctx);

// What builds the sound picker or the cue time screen `screen`, from its rows
// of the cue tables, which are looked up now: std::logic_error, naming the
// screen and the table, when one has no row for it.
std::function<void(Context&)> soundPickerScreen(ScreenId screen);
std::function<void(Context&)> cueTimeScreen(ScreenId screen);

}  // namespace vantora
