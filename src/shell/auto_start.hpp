// For scripted runs: presses the start control once, as soon as the main
// screen shows it, exactly as a finger would.
#pragma once

#include "base/context.hpp"

namespace vantora {

class objAutoStart : public AppControl {
public:
    explicit objAutoStart(Context& ctx);
    void onFrame() override;
};

}  // namespace vantora
