// The advertisement: switched on when a screen that carries it opens.
#pragma once

#include "base/context.hpp"

namespace vantora {

class objAdBlock : public AppControl {
public:
    explicit objAdBlock(Context& ctx);
};

}  // namespace vantora
