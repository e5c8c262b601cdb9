#include "editing/reset_workout_dialog.hpp"

#include "core/sounds.hpp"
#include "storage/workout_records.hpp"

namespace vantora {

namespace {

// The middle of the editor's 720 × 1280 area; where the list has scrolled to
// does not matter.
constexpr double kCentreX = 360, kCentreY = 640;
constexpr double kOkLeftOfCentre = 260, kCancelRightOfCentre = 15, kButtonsBelowCentre = 25;
// Above the rows and the scroll track, below the menu bar.
constexpr int kDialogLayer = 7;

// Both controls send the editor back to the top of a list built afresh,
// which also takes the dialog away.
void reopenEditorAtTop(Context& ctx) {
    ctx.st.varEditPositionTracker = 0;
    ctx.rt.gotoScreen("rmEdit");
}

}  // namespace

objResetWorkout::objResetWorkout(Context& ctx)
    : PictureControl(ctx, "objResetWorkout", "sprResetWorkoutButton", "Reset Workout") {}

void objResetWorkout::onPressed() {
    playSound(ctx, kClickSound);
    openResetWorkoutDialog(ctx);
}

objOkReset::objOkReset(Context& ctx) : PictureControl(ctx, "objOkReset", "sprOkButton", "OK") {}

void objOkReset::onPressed() {
    playSound(ctx, kClickSound);
    restoreCurrentWorkoutDefaults(ctx);
    reopenEditorAtTop(ctx);
}

objCancelReset::objCancelReset(Context& ctx)
    : PictureControl(ctx, "objCancelReset", "sprCancelSmallButton", "Cancel") {}

void objCancelReset::onReleasedOver() {
    playSound(ctx, kClickSound);
    reopenEditorAtTop(ctx);
}

void openResetWorkoutDialog(Context& ctx) {
    auto onTop = [](PictureControl& c, double x, double y) {
        c.at(x, y).layer = kDialogLayer;
    };
    auto& box = ctx.rt.create<PictureControl>(ctx, "objResetConfirmationBox",
                                              "sprResetConfirmationBox", "Restore defaults?");
    const platform::Rect size = ctx.rt.bounds(box);
    onTop(box, kCentreX - size.w / 2, kCentreY - size.h / 2);
    onTop(ctx.rt.create<objOkReset>(ctx), kCentreX - kOkLeftOfCentre,
          kCentreY + kButtonsBelowCentre);
    onTop(ctx.rt.create<objCancelReset>(ctx), kCentreX + kCancelRightOfCentre,
          kCentreY + kButtonsBelowCentre);
}

}  // namespace vantora
