// The help and share screens, reached from the menu bar (which the screen
// list adds to both).
#pragma once

#include "base/context.hpp"

namespace vantora {

// The help text, scrolling; it opens at its top every time.
void createRmHelp(Context& ctx);
// Four buttons that open the share pages, the website and the store.
void createRmShare(Context& ctx);

}  // namespace vantora
