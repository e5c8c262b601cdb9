// A message box of the system's own, for a problem that ends the program
// before any window of it is open.
#pragma once

#include <string_view>

namespace vantora::platform {

// Shows an error box with one button and waits for it. Shows nothing, and
// returns false, where there is no screen to show it on (no display, or
// SDL's dummy or offscreen video driver); the caller has said the same on
// stderr in any case.
bool showErrorBox(std::string_view title, std::string_view text);

}  // namespace vantora::platform
