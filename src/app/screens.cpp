/*
 * Holds the table of screens and turns each row into a definition the runtime can open. A row's
 * position doubles as the runtime's screen index, so the order is checked at compile time for the
 * built-in table and again at registration for whichever list is passed in. Registration calls
 * each row's make function at once; the builder it returns is kept in a closure that runs when the
 * screen is created. The closures refer to the context, which must therefore outlive them.
 */
#include "app/screens.hpp"

#include <stdexcept>
#include <string>

#include "app/main_screen.hpp"
#include "app/startup.hpp"
#include "cues/cue_screens.hpp"
#include "editing/editing_screens.hpp"
#include "history/history_screen.hpp"
#include "shell/info_screens.hpp"
#include "shell/menu_bar.hpp"
#include "shell/onscreen_back.hpp"
#include "shell/rate_screen.hpp"
#include "stats/stats_screen.hpp"

namespace vantora {

namespace {

// A screen built by one create function, from no table of its own.
template <void (*create)(Context&)>
ScreenCreate plain(ScreenId) {
    // With the builder as a template argument, each instance is an ordinary function whose address
    // fits the constexpr table.
    return create;
}

// Stored as an int so that −1 can mean no menu bar; registerScreens casts it back.
constexpr int menu(MenuEntry e) { return static_cast<int>(e); }

using V = ScreenView;
using Out = WayOut;
using Id = ScreenId;

// The ordered list, in the order of the identifiers.
constexpr ScreenEntry kScreens[] = {
    {Id::rmMain, plain<createRmMain>, enterRmMain, -1, V::Fitted, Out::Own},
    {Id::rmSettings, plain<createRmSettings>, nullptr, menu(MenuEntry::Settings), V::Fitted,
     Out::Own},
    {Id::rmEdit, plain<createRmEdit>, nullptr, menu(MenuEntry::Edit), V::Fitted, Out::Own},
    {Id::rmHelp, plain<createRmHelp>, nullptr, menu(MenuEntry::Help), V::Fitted, Out::Own},
    {Id::rmInitial, plain<createRmInitial>, nullptr, -1, V::AsDesigned, Out::Own},
    {Id::rmShare, plain<createRmShare>, nullptr, menu(MenuEntry::Share), V::Fitted, Out::Own},
    {Id::rmStats, plain<createRmStats>, nullptr, menu(MenuEntry::Stats), V::Fitted, Out::Own},
    {Id::rmRate, plain<createRmRate>, nullptr, -1, V::Fitted, Out::Own},
    {Id::rmWorkoutParameterSet, plain<createRmWorkoutParameterSet>, nullptr, -1, V::Fitted,
     Out::Own},
    {Id::rmSelectWorkout, plain<createRmSelectWorkout>, nullptr, -1, V::Fitted, Out::BackButton},
    {Id::rmNumberPicker, plain<createRmNumberPicker>, nullptr, -1, V::Fitted, Out::BackButton},
    {Id::rmRoundStartSoundSelector, soundPickerScreen, nullptr, -1, V::Fitted, Out::BackButton},
    {Id::rmRoundEndSoundSelector, soundPickerScreen, nullptr, -1, V::Fitted, Out::BackButton},
    {Id::rmRoundWarningSoundSelector, soundPickerScreen, nullptr, -1, V::Fitted, Out::BackButton},
    {Id::rmRestWarningSoundSelector, soundPickerScreen, nullptr, -1, V::Fitted, Out::BackButton},
    {Id::rmRepeatingChimeSoundSelector, soundPickerScreen, nullptr, -1, V::Fitted, Out::BackButton},
    {Id::rmEndOfRoundWarningTime, cueTimeScreen, nullptr, -1, V::Fitted, Out::Own},
    {Id::rmEndOfRestWarningTime, cueTimeScreen, nullptr, -1, V::Fitted, Out::Own},
    {Id::rmRepeatingChimeTime, cueTimeScreen, nullptr, -1, V::Fitted, Out::Own},
    {Id::rmVolume, plain<createRmVolume>, nullptr, -1, V::Fitted, Out::BackButton},
    {Id::rmHistory, plain<createRmHistory>, nullptr, -1, V::Fitted, Out::BackButton},
};

// The loop stops at the first swapped, repeated or skipped identifier. A row missing from the very
// end passes the loop, and only the final count catches it.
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
        // The count so far is the index the next added screen receives. A second registration of
        // the full list would therefore throw on its first row.
        if (screenIndex(e.id) != ctx.rt.screenCount())
            throw std::logic_error(std::string(screenName(e.id)) +
                                   " is out of its place in the screen list");
        platform::ScreenDef def;
        // The capture runs make here, during registration, so a missing table row throws now. The
        // row's values are copied, so the closure does not depend on the list afterwards.
        def.create = [&ctx, create = e.make(e.id), menu = e.menu, out = e.out] {
            create(ctx);
            if (menu >= 0) createMenuBar(ctx, static_cast<MenuEntry>(menu));
            if (out == WayOut::BackButton) createOnScreenBack(ctx);
        };
        // A null is not wrapped, because the lambda would look callable and then call through a
        // null pointer.
        if (e.enter) def.enter = [&ctx, enter = e.enter] { enter(ctx); };
        def.fitsDisplay = e.view == ScreenView::Fitted;
        ctx.rt.addScreen(std::move(def));
    }
}

}  // namespace vantora
