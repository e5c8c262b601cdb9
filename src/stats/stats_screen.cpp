#include "stats/stats_screen.hpp"

#include "base/picture_control.hpp"
#include "base/screen_id.hpp"
#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/swipe.hpp"
#include "stats/stats_reset_dialog.hpp"
#include "stats/stats_text.hpp"

namespace vantora {

namespace {

// Above the first line, side by side, so they never cover the text and are
// never under the menu bar, however far the list scrolls.
constexpr double kResetX = 40;
constexpr double kHistoryX = 380;
constexpr double kButtonsY = 200;

// Opens the training history.
class objHistoryButton : public PictureControl {
public:
    explicit objHistoryButton(Context& ctx)
        : PictureControl(ctx, "objHistoryButton", "sprHistoryButton", "History") {}
    void onPressed() override {
        playSound(ctx, kClickSound);
        ctx.rt.gotoScreen(screenIndex(ScreenId::rmHistory));
    }
    platform::Access access() const override { return accessOf(platform::Role::Button, "History"); }
};

// Reads the counters afresh every frame, so it always shows their values.
class objStatsDisplay : public AppControl {
public:
    explicit objStatsDisplay(Context& ctx) : AppControl(ctx, "objStatsDisplay") {}
    void onDraw(platform::Renderer& renderer) override {
        for (const StatsLine& line : statsLines(ctx.st))
            renderer.drawText(platform::Font::Small, line.text, kStatsLineX, line.y);
    }
    platform::Access access() const override {
        std::string lines;
        for (const StatsLine& line : statsLines(ctx.st)) lines += line.text + "#";
        return accessOf(platform::Role::Text, spokenLines(lines));
    }
};

}  // namespace

void createRmStats(Context& ctx) {
    ctx.rt.currentView().area.y = 0;
    ctx.rt.create<objStatsDisplay>(ctx);
    createSwipeScrolling(ctx, kStatsLineX, statsLineY(kStatsEndPosition));
    auto& reset = ctx.rt.create<objStatsReset>(ctx);
    reset.x = kResetX;
    reset.y = kButtonsY;
    auto& history = ctx.rt.create<objHistoryButton>(ctx);
    history.x = kHistoryX;
    history.y = kButtonsY;
}

}  // namespace vantora
