/*
 * Keeps the ordered table of screens and registers a list of them with the runtime. An entry gives
 * the function that makes the screen's create function, an optional enter hook, and the menu entry
 * to mark, or -1 for a screen without the menu bar. The table's order is checked when compiling,
 * and registerScreens checks whatever list it receives again as it adds the screens.
 */
#include "shell/screens.hpp"

#include <stdexcept>
#include <string>

#include "core/main_screen.hpp"
#include "core/startup.hpp"
#include "cues/cue_screens.hpp"
#include "editing/editing_screens.hpp"
#include "shell/info_screens.hpp"
#include "shell/menu_bar.hpp"
#include "shell/rate_screen.hpp"
#include "stats/stats_screen.hpp"

namespace vantora {

namespace {

// A screen built by one create function, from no table of its own.
template <void (*create)(Context&)>
ScreenCreate plain(ScreenId) {
    return create;
}

constexpr int menu(MenuEntry e) { return static_cast<int>(e); }

using Id = ScreenId;

// The ordered list, in the order of the identifiers. Position 4 keeps its
// designed view; see screens.hpp.
constexpr ScreenEntry kScreens[] = {
    {Id::rmMain, plain<createRmMain>, enterRmMain, -1},
    {Id::rmSettings, plain<createRmSettings>, nullptr, menu(MenuEntry::Settings)},
    {Id::rmEdit, plain<createRmEdit>, nullptr, menu(MenuEntry::Edit)},
    {Id::rmHelp, plain<createRmHelp>, nullptr, menu(MenuEntry::Help)},
    {Id::rmInitial, plain<createRmInitial>, nullptr, -1},
    {Id::rmShare, plain<createRmShare>, nullptr, menu(MenuEntry::Share)},
    {Id::rmStats, plain<createRmStats>, nullptr, menu(MenuEntry::Stats)},
    {Id::rmRate, plain<createRmRate>, nullptr, -1},
    {Id::rmWorkoutParameterSet, plain<createRmWorkoutParameterSet>, nullptr, -1},
    {Id::rmSelectWorkout, plain<createRmSelectWorkout>, nullptr, -1},
    {Id::rmNumberPicker, plain<createRmNumberPicker>, nullptr, -1},
    {Id::rmRoundStartSoundSelector, soundPickerScreen, nullptr, -1},
    {Id::rmRoundEndSoundSelector, soundPickerScreen, nullptr, -1},
    {Id::rmRoundWarningSoundSelector, soundPickerScreen, nullptr, -1},
    {Id::rmRestWarningSoundSelector, soundPickerScreen, nullptr, -1},
    {Id::rmRepeatingChimeSoundSelector, soundPickerScreen, nullptr, -1},
    {Id::rmEndOfRoundWarningTime, cueTimeScreen, nullptr, -1},
    {Id::rmEndOfRestWarningTime, cueTimeScreen, nullptr, -1},
    {Id::rmRepeatingChimeTime, cueTimeScreen, nullptr, -1},
};

// The loop catches a swapped, repeated or skipped screen: without rmStats, rmRate with index 7
// would stand at position 6. Entries missing from the end pass the loop, so the final count is
// compared too.
constexpr bool everyScreenInItsPlace() {
    int position = 0;
    for (const ScreenEntry& e : kScreens)
        if (screenIndex(e.id) != position++) return false;
    return position == kScreenCount;
}
static_assert(everyScreenInItsPlace(), "the list holds every screen once, in identifier order");

}  // namespace

std::span<const ScreenEntry> screenList() { return kScreens; }

void registerScreens(Context& ctx, std::span<const ScreenEntry> list) {
    for (const ScreenEntry& e : list) {
        // Screens are opened by index, so one added at another position would answer to the wrong
        // identifier. The check comes before each addition, so the entries ahead of a misplaced
        // one are already registered when this throws.
        if (screenIndex(e.id) != ctx.rt.screenCount())
            throw std::logic_error(std::string(screenName(e.id)) +
                                   " is out of its place in the screen list");
        platform::ScreenDef def;
        // The make function runs now, and what it returns runs when the screen is created. Its
        // result and the menu number are copied, so the list may go away after this call, but ctx
        // is held by reference and must outlive the registered screens.
        def.create = [&ctx, create = e.make(e.id), menu = e.menu] {
            create(ctx);
            if (menu >= 0) createMenuBar(ctx, static_cast<MenuEntry>(menu));
        };
        if (e.enter) def.enter = [&ctx, enter = e.enter] { enter(ctx); };
        ctx.rt.addScreen(std::move(def));
    }
}

}  // namespace vantora
