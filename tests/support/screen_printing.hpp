// How a test's message shows a screen: by its name, not its number.
#pragma once

#include <ostream>

#include "base/screen_id.hpp"

namespace vantora {

inline void PrintTo(ScreenId screen, std::ostream* out) { *out << screenName(screen); }

}  // namespace vantora
