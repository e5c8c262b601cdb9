// The menu bar: six buttons that lead to the six menu screens, and the
// background that marks the current one. It stays at the bottom of the
// visible area, also on screens that scroll.
#pragma once

#include "base/context.hpp"

namespace vantora {

enum class MenuEntry { Main = 0, Settings, Edit, Help, Share, Stats };

// It marks the entry varMenuHighlight names, and publishes where it stands
// (Context::chrome).
class objMenuBackground : public AppControl {
public:
    explicit objMenuBackground(Context& ctx);
    void onEndOfFrame() override;

private:
    ChromeArea::Slot place_;
};

class MenuButton : public AppControl {
public:
    MenuButton(Context& ctx, MenuEntry entry);
    void onPressed() override;
    void onEndOfFrame() override;
    void onKey(platform::Key key, bool down) override;
    // Its screen's name; it marks the screen shown and takes no tap while a
    // countdown runs.
    platform::Access access() const override;

private:
    MenuEntry entry_;
};

// Places the bar on the current screen with `current` marked
// (varMenuHighlight).
void createMenuBar(Context& ctx, MenuEntry current);

}  // namespace vantora
