// The menu bar: six buttons that lead to the six menu screens, and the
// background that marks the current one. It stays at the bottom of the
// visible area, also on screens that scroll.
#pragma once

#include "base/context.hpp"

namespace vantora {

enum class MenuEntry { Main = 0, Settings, Edit, Help, Share, Stats };

class objMenuBackground : public AppControl {
public:
    objMenuBackground(Context& ctx, MenuEntry current);
    void onEndOfFrame() override;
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

// Places the bar on the current screen with `current` marked.
void createMenuBar(Context& ctx, MenuEntry current);

}  // namespace vantora
