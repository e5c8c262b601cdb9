#include "shell/screens.hpp"

#include "core/main_screen.hpp"
#include "core/startup.hpp"
#include "core/text_label.hpp"
#include "shell/menu_bar.hpp"
#include "shell/rate_screen.hpp"
#include "shell/view_scaling.hpp"

namespace vantora {

namespace {

using Create = void (*)(Context&);

// A screen whose content comes later: it exists by name and shows its name.
void placeholder(Context& ctx, const std::string& name) {
    ctx.rt.create<TextLabel>(ctx, "objScreenTitle", name, platform::Font::Medium, 360, 200);
    ctx.rt.create<objScaleView>(ctx);
}

struct ScreenEntry {
    const char* name;
    Create create;  // nullptr: a placeholder for now
    Create enter;
    // The menu screens carry the menu bar with their own button marked.
    int menu;  // −1: no menu bar
};

// The ordered list. Position 4 keeps its designed view; see screens.hpp.
const ScreenEntry kScreens[] = {
    {"rmMain", createRmMain, enterRmMain, -1},  // its menu bar is part of createRmMain
    {"rmSettings", nullptr, nullptr, static_cast<int>(MenuEntry::Settings)},
    {"rmEdit", nullptr, nullptr, static_cast<int>(MenuEntry::Edit)},
    {"rmHelp", nullptr, nullptr, static_cast<int>(MenuEntry::Help)},
    {"rmInitial", createRmInitial, nullptr, -1},
    {"rmShare", nullptr, nullptr, static_cast<int>(MenuEntry::Share)},
    {"rmStats", nullptr, nullptr, static_cast<int>(MenuEntry::Stats)},
    {"rmRate", createRmRate, nullptr, -1},
    {"rmWorkoutParameterSet", nullptr, nullptr, -1},
    {"rmSelectWorkout", nullptr, nullptr, -1},
    {"rmNumberPicker", nullptr, nullptr, -1},
    {"rmRoundStartSoundSelector", nullptr, nullptr, -1},
    {"rmRoundEndSoundSelector", nullptr, nullptr, -1},
    {"rmRoundWarningSoundSelector", nullptr, nullptr, -1},
    {"rmRestWarningSoundSelector", nullptr, nullptr, -1},
    {"rmRepeatingChimeSoundSelector", nullptr, nullptr, -1},
    {"rmEndOfRoundWarningTime", nullptr, nullptr, -1},
    {"rmEndOfRestWarningTime", nullptr, nullptr, -1},
    {"rmRepeatingChimeTime", nullptr, nullptr, -1},
};

}  // namespace

void registerScreens(Context& ctx) {
    for (const ScreenEntry& e : kScreens) {
        platform::ScreenDef def;
        def.name = e.name;
        def.create = [&ctx, e] {
            if (e.create)
                e.create(ctx);
            else
                placeholder(ctx, e.name);
            if (e.menu >= 0) createMenuBar(ctx, static_cast<MenuEntry>(e.menu));
        };
        if (e.enter) def.enter = [&ctx, e] { e.enter(ctx); };
        ctx.rt.addScreen(std::move(def));
    }
}

}  // namespace vantora
