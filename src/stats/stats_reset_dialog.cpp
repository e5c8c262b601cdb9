/*
 * Puts a question before the statistics are cleared. The reset control opens a box with two
 * answers over the current screen; OK zeroes both sets of counters in the app state and stores
 * them, Cancel leaves them alone. Either answer ends by going to the statistics screen again,
 * which is how the dialog goes away.
 */
#include "stats/stats_reset_dialog.hpp"

#include "base/confirm_dialog.hpp"
#include "base/screen_id.hpp"
#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "stats/shout_stats.hpp"
#include "storage/settings_ini.hpp"

namespace vantora {

namespace {

// The screen starts afresh, at its top and without any dialog.
void reopenStats(Context& ctx) { ctx.rt.gotoScreen(screenIndex(ScreenId::rmStats)); }

}  // namespace

objStatsReset::objStatsReset(Context& ctx)
    : PictureControl(ctx, "objStatsReset", "sprStatsResetButton", "Reset Stats") {}

void objStatsReset::onPressed() {
    playSound(ctx, kClickSound);
    openResetStatsDialog(ctx);
}

platform::Access objStatsReset::access() const {
    return accessOf(platform::Role::Button, "Reset Stats");
}

platform::Access objOkStatsReset::access() const { return answerOf("OK", platform::Answer::Yes); }

platform::Access objCancelStatsReset::access() const {
    return answerOf("Cancel", platform::Answer::No);
}

objOkStatsReset::objOkStatsReset(Context& ctx)
    : PictureControl(ctx, "objOkStatsReset", "sprOkButton", "OK") {}

void objOkStatsReset::onPressed() {
    playSound(ctx, kClickSound);
    scrResetTotalStats(ctx);
    scrResetLastStats(ctx);
    // After both resets, since it stores the counters as they stand in the app state at this
    // moment.
    scrWriteIni(ctx);
    reopenStats(ctx);
}

objCancelStatsReset::objCancelStatsReset(Context& ctx)
    : PictureControl(ctx, "objCancelStatsReset", "sprCancelSmallButton", "Cancel") {}

void objCancelStatsReset::onReleasedOver() {
    playSound(ctx, kClickSound);
    reopenStats(ctx);
}

void openResetStatsDialog(Context& ctx) {
    const platform::Rect& area = ctx.rt.currentView().area;
    const double midX = area.x + area.w / 2;
    // With the list scrolled to 400 and a view 1280 high, the middle is 1040.
    const double midY = area.y + area.h / 2;
    auto& box = ctx.rt.create<QuestionBox>(ctx, "objResetStatsBox", "sprResetStatsBox",
                                           "Reset all statistics?");
    // Which of the two buttons is created first is left open by the language.
    placeConfirmDialog(ctx.rt, box, ctx.rt.create<objOkStatsReset>(ctx),
                       ctx.rt.create<objCancelStatsReset>(ctx), midX, midY);
}

}  // namespace vantora
