// A screen whose content is still to come: it exists by name, shows its
// name, and is fitted to the display like every other screen.
#pragma once

#include <string>

#include "core/context.hpp"

namespace vantora {

void createPlaceholder(Context& ctx, const std::string& title);

}  // namespace vantora
