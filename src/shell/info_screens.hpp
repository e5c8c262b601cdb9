// The help and share screens.
#pragma once

#include "core/context.hpp"

namespace vantora {

void createRmHelp(Context& ctx);
void createRmShare(Context& ctx);

}  // namespace vantora
