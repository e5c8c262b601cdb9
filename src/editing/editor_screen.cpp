// The workout editor rmEdit: the title and the reset button above a
// scrolling list of every shout of the current workout with its frequency.
#include "base/swipe.hpp"
#include "base/text_label.hpp"
#include "editing/editing_screens.hpp"
#include "editing/editor_rows.hpp"
#include "editing/reset_workout_dialog.hpp"
#include "platform/virtual_screen.hpp"
#include "storage/workout_records.hpp"

namespace vantora {

namespace {

constexpr double kTitleY = 200;
constexpr double kResetX = 210, kResetY = 360;

void createRows(Context& ctx) {
    const AppState& st = ctx.st;
    const std::vector<double>& frequencies = st.arrWorkoutData.at(0);
    for (double id = 0; id < st.varShoutCount; ++id) {
        const auto i = static_cast<std::size_t>(id);
        const double value = i < frequencies.size() ? frequencies[i] : 0;
        ctx.rt.create<objShoutName>(ctx, id).at(kEditorNameX, editorRowY(id));
        ctx.rt.create<objFreqSelector>(ctx, id, value).at(kEditorFrequencyX, editorRowY(id));
    }
}

}  // namespace

// The editor opens where the last frequency was picked (the swipe controller
// keeps that within the list's limits from the first frame on), always on
// the record as the settings file holds it.
void createRmEdit(Context& ctx) {
    ctx.rt.currentView().area.y = ctx.st.varEditPositionTracker;
    scrReadWorkoutData(ctx, ctx.st.varWorkoutId);
    ctx.rt.create<TextLabel>(ctx, "objLabelEditWorkout", "Edit Workout", platform::Font::Medium,
                             platform::kVirtualCentreX, kTitleY);
    ctx.rt.create<objResetWorkout>(ctx).at(kResetX, kResetY);
    createRows(ctx);
    createSwipeScrolling(ctx, kEditorFrequencyX, editorRowY(ctx.st.varShoutCount));
}

}  // namespace vantora
