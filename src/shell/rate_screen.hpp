// The rate prompt rmRate that start-up opens once the user has trained
// longer than the rate threshold: a short text and three answers. Never and
// OK end the prompts for good; Later moves the threshold 30 minutes on.
#pragma once

#include "base/context.hpp"

namespace vantora {

void createRmRate(Context& ctx);

}  // namespace vantora
