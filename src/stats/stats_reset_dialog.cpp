#include "stats/stats_reset_dialog.hpp"

#include "core/sounds.hpp"
#include "core/stand_in.hpp"
#include "stats/shout_stats.hpp"
#include "storage/settings_ini.hpp"

namespace vantora {

namespace {

constexpr double kOkLeftOfMiddle = 260;
constexpr double kCancelRightOfMiddle = 15;
constexpr double kButtonsBelowMiddle = 25;
// Over the text and the scroll track, under the menu bar.
constexpr int kDialogLayer = 7;

// The screen starts afresh, at its top and without any dialog.
void reopenStats(Context& ctx) { ctx.rt.gotoScreen("rmStats"); }

void placeOnTop(platform::Control& c, double x, double y) {
    c.x = x;
    c.y = y;
    c.layer = kDialogLayer;
}

}  // namespace

StatsPictureControl::StatsPictureControl(Context& ctx, std::string name, std::string pictureName,
                                         std::string_view label)
    : AppControl(ctx, std::move(name)), label_(label) {
    picture = std::move(pictureName);
}

void StatsPictureControl::onDraw(platform::Renderer&) {
    drawPictureOrStandIn(ctx, *this, label_);
}

objStatsReset::objStatsReset(Context& ctx)
    : StatsPictureControl(ctx, "objStatsReset", "sprStatsResetButton", "Reset Stats") {}

void objStatsReset::onPressed() {
    playSound(ctx, kClickSound);
    openResetStatsDialog(ctx);
}

objOkStatsReset::objOkStatsReset(Context& ctx)
    : StatsPictureControl(ctx, "objOkStatsReset", "sprOkButton", "OK") {}

void objOkStatsReset::onPressed() {
    playSound(ctx, kClickSound);
    scrResetTotalStats(ctx);
    scrResetLastStats(ctx);
    scrWriteIni(ctx);
    reopenStats(ctx);
}

objCancelStatsReset::objCancelStatsReset(Context& ctx)
    : StatsPictureControl(ctx, "objCancelStatsReset", "sprCancelSmallButton", "Cancel") {}

void objCancelStatsReset::onReleasedOver() {
    playSound(ctx, kClickSound);
    reopenStats(ctx);
}

void openResetStatsDialog(Context& ctx) {
    const platform::Rect& area = ctx.rt.currentView().area;
    const double midX = area.x + area.w / 2;
    const double midY = area.y + area.h / 2;
    auto& box = ctx.rt.create<StatsPictureControl>(ctx, "objResetStatsBox", "sprResetStatsBox",
                                                   "Reset all statistics?");
    const platform::Rect size = ctx.rt.bounds(box);
    placeOnTop(box, midX - size.w / 2, midY - size.h / 2);
    placeOnTop(ctx.rt.create<objOkStatsReset>(ctx), midX - kOkLeftOfMiddle,
               midY + kButtonsBelowMiddle);
    placeOnTop(ctx.rt.create<objCancelStatsReset>(ctx), midX + kCancelRightOfMiddle,
               midY + kButtonsBelowMiddle);
}

}  // namespace vantora
