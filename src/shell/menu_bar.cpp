#include "shell/menu_bar.hpp"

#include <array>

#include "base/screen_id.hpp"
#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/timer_state.hpp"
#include "workout/round_timer.hpp"

namespace vantora {

namespace {

// Whether a button resets the timer, and whether before or after its own
// click; the Share button's only click is the reset's.
enum class Reset { No, BeforeClick, AfterClick, Only };

struct MenuButtonDef {
    const char* name;
    const char* label;  // its words, which its picture shows under its sign
    const char* picture;
    ScreenId screen;
    Reset reset;
};

constexpr std::array<MenuButtonDef, 6> kButtons{{
    {"objMainButton", "Timer", "sprMainButton", ScreenId::rmMain, Reset::No},
    {"objSettingsButton", "Settings", "sprSettingsButton", ScreenId::rmSettings,
     Reset::BeforeClick},
    {"objEditButton", "Edit", "sprEditButton", ScreenId::rmEdit, Reset::AfterClick},
    {"objHelpButton", "Help", "sprHelpButton", ScreenId::rmHelp, Reset::AfterClick},
    {"objRateButton", "Share", "sprShareButton", ScreenId::rmShare, Reset::Only},
    {"objStatsButton", "Stats", "sprStatsButton", ScreenId::rmStats, Reset::AfterClick},
}};

constexpr double kFirstButtonX = 10;
constexpr double kButtonSpacing = 116;
constexpr double kButtonsAboveBottom = 80;
constexpr double kBackgroundAboveBottom = 90;

const MenuButtonDef& def(MenuEntry e) { return kButtons[static_cast<std::size_t>(e)]; }

double visibleBottom(Context& ctx) {
    const platform::View& v = ctx.rt.currentView();
    return v.area.y + v.area.h;
}

}  // namespace

objMenuBackground::objMenuBackground(Context& ctx)
    : AppControl(ctx, "objMenuBackground"), place_(ctx.chrome.publishMenuBar()) {
    picture = "sprMenuBackground";
    layer = 10;
    onEndOfFrame();
}

// After the view has moved, so the bar stays at the bottom of what is shown;
// its frame marks the screen the app state names.
void objMenuBackground::onEndOfFrame() {
    x = 0;
    y = visibleBottom(ctx) - kBackgroundAboveBottom;
    frame = static_cast<int>(ctx.st.varMenuHighlight);
    *place_ = ctx.rt.bounds(*this);
}

MenuButton::MenuButton(Context& ctx, MenuEntry entry)
    : AppControl(ctx, def(entry).name), entry_(entry) {
    picture = def(entry).picture;
    layer = 11;
    onEndOfFrame();
}

void MenuButton::onEndOfFrame() {
    x = kFirstButtonX + kButtonSpacing * static_cast<int>(entry_);
    y = visibleBottom(ctx) - kButtonsAboveBottom;
}

// While a timer runs the bar does nothing and plays nothing.
void MenuButton::onPressed() {
    if (timerRunning(ctx.st)) return;
    const MenuButtonDef& d = def(entry_);
    if (d.reset == Reset::BeforeClick || d.reset == Reset::Only) scrResetTimer(ctx);
    if (d.reset != Reset::Only) playSound(ctx, kClickSound);
    if (d.reset == Reset::AfterClick) scrResetTimer(ctx);
    ctx.rt.gotoScreen(screenIndex(d.screen));
}

// F1 is the Help button's key.
void MenuButton::onKey(platform::Key key, bool down) {
    if (key == platform::Key::F1 && down && entry_ == MenuEntry::Help) onPressed();
}

platform::Access MenuButton::access() const {
    platform::Access a = accessOf(platform::Role::Button, def(entry_).label);
    a.enabled = !timerRunning(ctx.st);
    a.current = static_cast<int>(ctx.st.varMenuHighlight) == static_cast<int>(entry_);
    return a;
}

void createMenuBar(Context& ctx, MenuEntry current) {
    ctx.st.varMenuHighlight = static_cast<double>(current);
    ctx.rt.create<objMenuBackground>(ctx);
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        ctx.rt.create<MenuButton>(ctx, static_cast<MenuEntry>(i));
}

}  // namespace vantora
