#include "shell/screens.hpp"

#include "core/main_screen.hpp"
#include "core/startup.hpp"
#include "cues/cue_screens.hpp"
#include "editing/editing_screens.hpp"
#include "shell/info_screens.hpp"
#include "shell/menu/menu_bar.hpp"
#include "shell/rate_screen.hpp"
#include "stats/stats_screen.hpp"

namespace vantora {

namespace {

using Create = void (*)(Context&);

struct ScreenEntry {
    const char* name;
    Create create;
    Create enter;
    // The menu screens carry the menu bar with their own button marked.
    int menu;  // −1: no menu bar (rmMain places its own)
};

constexpr int menu(MenuEntry e) { return static_cast<int>(e); }

// The ordered list. Position 4 keeps its designed view; see screens.hpp.
const ScreenEntry kScreens[] = {
    {"rmMain", createRmMain, enterRmMain, -1},
    {"rmSettings", createRmSettings, nullptr, menu(MenuEntry::Settings)},
    {"rmEdit", createRmEdit, nullptr, menu(MenuEntry::Edit)},
    {"rmHelp", createRmHelp, nullptr, menu(MenuEntry::Help)},
    {"rmInitial", createRmInitial, nullptr, -1},
    {"rmShare", createRmShare, nullptr, menu(MenuEntry::Share)},
    {"rmStats", createRmStats, nullptr, menu(MenuEntry::Stats)},
    {"rmRate", createRmRate, nullptr, -1},
    {"rmWorkoutParameterSet", createRmWorkoutParameterSet, nullptr, -1},
    {"rmSelectWorkout", createRmSelectWorkout, nullptr, -1},
    {"rmNumberPicker", createRmNumberPicker, nullptr, -1},
    {"rmRoundStartSoundSelector", createRmRoundStartSoundSelector, nullptr, -1},
    {"rmRoundEndSoundSelector", createRmRoundEndSoundSelector, nullptr, -1},
    {"rmRoundWarningSoundSelector", createRmRoundWarningSoundSelector, nullptr, -1},
    {"rmRestWarningSoundSelector", createRmRestWarningSoundSelector, nullptr, -1},
    {"rmRepeatingChimeSoundSelector", createRmRepeatingChimeSoundSelector, nullptr, -1},
    {"rmEndOfRoundWarningTime", createRmEndOfRoundWarningTime, nullptr, -1},
    {"rmEndOfRestWarningTime", createRmEndOfRestWarningTime, nullptr, -1},
    {"rmRepeatingChimeTime", createRmRepeatingChimeTime, nullptr, -1},
};

}  // namespace

void registerScreens(Context& ctx) {
    for (const ScreenEntry& e : kScreens) {
        platform::ScreenDef def;
        def.name = e.name;
        def.create = [&ctx, e] {
            e.create(ctx);
            if (e.menu >= 0) createMenuBar(ctx, static_cast<MenuEntry>(e.menu));
        };
        if (e.enter) def.enter = [&ctx, e] { e.enter(ctx); };
        ctx.rt.addScreen(std::move(def));
    }
}

}  // namespace vantora
