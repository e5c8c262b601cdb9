#include "shell/screens.hpp"

#include "core/main_screen.hpp"
#include "core/screen_id.hpp"
#include "core/startup.hpp"
#include "cues/cue_screens.hpp"
#include "editing/editing_screens.hpp"
#include "shell/info_screens.hpp"
#include "shell/menu_bar.hpp"
#include "shell/rate_screen.hpp"
#include "stats/stats_screen.hpp"

namespace vantora {

namespace {

using Create = void (*)(Context&);

struct ScreenEntry {
    ScreenId id;
    Create create;
    Create enter;
    // The menu screens carry the menu bar with their own button marked.
    int menu;  // −1: no menu bar (rmMain places its own)
};

constexpr int menu(MenuEntry e) { return static_cast<int>(e); }

using Id = ScreenId;

// The ordered list, in the order of the identifiers. Position 4 keeps its
// designed view; see screens.hpp.
constexpr ScreenEntry kScreens[] = {
    {Id::rmMain, createRmMain, enterRmMain, -1},
    {Id::rmSettings, createRmSettings, nullptr, menu(MenuEntry::Settings)},
    {Id::rmEdit, createRmEdit, nullptr, menu(MenuEntry::Edit)},
    {Id::rmHelp, createRmHelp, nullptr, menu(MenuEntry::Help)},
    {Id::rmInitial, createRmInitial, nullptr, -1},
    {Id::rmShare, createRmShare, nullptr, menu(MenuEntry::Share)},
    {Id::rmStats, createRmStats, nullptr, menu(MenuEntry::Stats)},
    {Id::rmRate, createRmRate, nullptr, -1},
    {Id::rmWorkoutParameterSet, createRmWorkoutParameterSet, nullptr, -1},
    {Id::rmSelectWorkout, createRmSelectWorkout, nullptr, -1},
    {Id::rmNumberPicker, createRmNumberPicker, nullptr, -1},
    {Id::rmRoundStartSoundSelector, createRmRoundStartSoundSelector, nullptr, -1},
    {Id::rmRoundEndSoundSelector, createRmRoundEndSoundSelector, nullptr, -1},
    {Id::rmRoundWarningSoundSelector, createRmRoundWarningSoundSelector, nullptr, -1},
    {Id::rmRestWarningSoundSelector, createRmRestWarningSoundSelector, nullptr, -1},
    {Id::rmRepeatingChimeSoundSelector, createRmRepeatingChimeSoundSelector, nullptr, -1},
    {Id::rmEndOfRoundWarningTime, createRmEndOfRoundWarningTime, nullptr, -1},
    {Id::rmEndOfRestWarningTime, createRmEndOfRestWarningTime, nullptr, -1},
    {Id::rmRepeatingChimeTime, createRmRepeatingChimeTime, nullptr, -1},
};

constexpr bool everyScreenInItsPlace() {
    int position = 0;
    for (const ScreenEntry& e : kScreens)
        if (screenIndex(e.id) != position++) return false;
    return position == kScreenCount;
}
static_assert(everyScreenInItsPlace(), "the list holds every screen once, in identifier order");

}  // namespace

void registerScreens(Context& ctx) {
    for (const ScreenEntry& e : kScreens) {
        platform::ScreenDef def;
        def.create = [&ctx, e] {
            e.create(ctx);
            if (e.menu >= 0) createMenuBar(ctx, static_cast<MenuEntry>(e.menu));
        };
        if (e.enter) def.enter = [&ctx, e] { e.enter(ctx); };
        ctx.rt.addScreen(std::move(def));
    }
}

}  // namespace vantora
