// The app's ordered list of screens: each screen's identifier, what builds
// it, whether it carries the menu bar, how the view scaling treats it and
// whether it carries the on-screen back control. A
// screen's position in the list is its identifier's index in the runtime.
#pragma once

#include <functional>
#include <span>

#include "base/context.hpp"
#include "base/screen_id.hpp"

namespace vantora {

// How the view scaling treats a screen's view.
enum class ScreenView {
    Fitted,      // fitted to the display
    AsDesigned,  // left as designed (the start-up screen, shown for half a second)
};

// How the user leaves a screen on a device without a back gesture.
enum class WayOut {
    Own,         // the menu bar, controls of its own (Save and Cancel, a prompt's
                 // answers), or by itself (the start-up screen)
    BackButton,  // else only the back key: it carries the on-screen back control
};

using ScreenCreate = std::function<void(Context&)>;

struct ScreenEntry {
    ScreenId id;
    // Looks up the table rows the screen is built from and returns what
    // builds it; throws, naming the screen, when a row is missing.
    ScreenCreate (*make)(ScreenId);
    void (*enter)(Context&);  // null: none
    // The menu screens carry the menu bar with their own button marked.
    int menu;  // −1: no menu bar (rmMain places its own)
    ScreenView view;
    WayOut out;
};

std::span<const ScreenEntry> screenList();

// Adds the screens of `list`, which holds them in the order of their
// identifiers, to the runtime. Every screen's table rows are looked up here,
// so a missing one stops the start with a message instead of leaving an
// empty screen.
void registerScreens(Context& ctx, std::span<const ScreenEntry> list = screenList());

}  // namespace vantora
