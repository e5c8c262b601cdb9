#include "stats/stats_screen.hpp"

#include "base/spoken.hpp"
#include "base/swipe.hpp"
#include "stats/stats_reset_dialog.hpp"
#include "stats/stats_text.hpp"

namespace vantora {

namespace {

// Above the first line, so it never covers the text and is never under the
// menu bar, however far the list scrolls.
constexpr double kResetX = 210;
constexpr double kResetY = 200;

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
    reset.y = kResetY;
}

}  // namespace vantora
