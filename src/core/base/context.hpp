// What every control and script of the app reaches: the app state, the
// runtime and the services. There are no globals, so several apps can run
// side by side in one test.
#pragma once

#include <span>
#include <string>

#include "core/base/app_state.hpp"
#include "platform/runtime.hpp"
#include "platform/services.hpp"

namespace vantora {

struct Context {
    AppState& st;
    platform::Runtime& rt;
    platform::Services& sv;
    // The names of every sound the app plays (core/sound_table.hpp).
    std::span<const std::string> sounds;
};

// The base of the app's controls: a platform control that knows its context.
class AppControl : public platform::Control {
public:
    AppControl(Context& ctx, std::string name) : Control(std::move(name)), ctx(ctx) {}

protected:
    Context& ctx;
};

}  // namespace vantora
