// The rate prompt rmRate that start-up opens once the user has trained long
// enough. Until its answers exist it shows only its name.
#pragma once

#include "core/context.hpp"

namespace vantora {

void createRmRate(Context& ctx);

}  // namespace vantora
