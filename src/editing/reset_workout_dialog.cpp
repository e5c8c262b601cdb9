#include "editing/reset_workout_dialog.hpp"

#include "base/confirm_dialog.hpp"
#include "base/screen_id.hpp"
#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "platform/virtual_screen.hpp"
#include "storage/workout_records.hpp"

namespace vantora {

namespace {

// The middle of the virtual screen; where the list has scrolled to does not
// matter.
using platform::kVirtualCentreX;
using platform::kVirtualCentreY;

// Both controls send the editor back to the top of a list built afresh,
// which also takes the dialog away.
void reopenEditorAtTop(Context& ctx) {
    ctx.st.varEditPositionTracker = 0;
    ctx.rt.gotoScreen(screenIndex(ScreenId::rmEdit));
}

}  // namespace

objResetWorkout::objResetWorkout(Context& ctx)
    : PictureControl(ctx, "objResetWorkout", "sprResetWorkoutButton", "Reset Workout") {}

void objResetWorkout::onPressed() {
    playSound(ctx, kClickSound);
    openResetWorkoutDialog(ctx);
}

platform::Access objResetWorkout::access() const {
    return accessOf(platform::Role::Button, "Reset Workout");
}

platform::Access objOkReset::access() const { return answerOf("OK", platform::Answer::Yes); }

platform::Access objCancelReset::access() const { return answerOf("Cancel", platform::Answer::No); }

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
    auto& box =
        ctx.rt.create<QuestionBox>(ctx, "objResetConfirmationBox", "sprResetConfirmationBox",
                                   "Restore this workout\u2019s defaults?");
    placeConfirmDialog(ctx.rt, box, ctx.rt.create<objOkReset>(ctx),
                       ctx.rt.create<objCancelReset>(ctx), kVirtualCentreX, kVirtualCentreY);
}

}  // namespace vantora
