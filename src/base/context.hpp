// What every control and script of the app reaches: the app state, the
// runtime and the services. There are no globals, so several apps can run
// side by side in one test.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/app_state.hpp"
#include "base/chrome_area.hpp"
#include "base/training_log.hpp"
#include "engine/runtime.hpp"
#include "platform/services.hpp"

namespace vantora {

// The two values of the build that the share and rate screens link to
// (shell/build_settings.hpp has this build's; a test may give others).
struct BuildLinks {
    std::string_view websiteHost;  // "www.example.com"; empty when the build has no website
    std::string_view packageId;    // the app's identifier in the stores: "com.example.app"
};

struct Context {
    AppState& st;
    platform::Runtime& rt;
    platform::Services& sv;
    // The names of every sound the app plays (app/sound_table.hpp), and
    // those of them that are calls: they play through the voice's volume,
    // the others through the cues'.
    std::span<const std::string> sounds;
    std::span<const std::string> voiceSounds;
    BuildLinks links;
    // Where the menu bar and the back control stand on the current screen,
    // as they publish it.
    ChromeArea chrome{};
    // The training log; none where the app keeps no history (a test's).
    TrainingLog* history = nullptr;
};

// The base of the app's controls: a platform control that knows its context.
class AppControl : public platform::Control {
public:
    AppControl(Context& ctx, std::string name) : Control(std::move(name)), ctx(ctx) {}

protected:
    Context& ctx;
};

}  // namespace vantora
