#include "editing/selection_screen.hpp"

#include "base/pictures.hpp"
#include "base/screen_id.hpp"
#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/swipe.hpp"
#include "base/swipe_area.hpp"
#include "base/text_label.hpp"
#include "base/text_placement.hpp"
#include "editing/editing_screens.hpp"
#include "platform/virtual_screen.hpp"
#include "storage/settings_ini.hpp"

namespace vantora {

namespace {

constexpr double kTitleY = 90;
constexpr const char* kRowPicture = "sprWorkoutRow";
constexpr double kRowX = 20, kFirstRowY = 175, kRowSpacing = 160;
// A row is drawn, and answers, up to where the scroll track begins, so that
// a drag on the track scrolls the list instead of choosing the workout
// beside it.
static_assert(kRowX + findPicture(kRowPicture)->w == objSwipeArea::kX,
              "a row ends where the scroll track begins");

double rowY(double id) { return kFirstRowY + kRowSpacing * id; }

// The screen the list was opened from; the main screen when that is unknown.
int returnScreen(Context& ctx) {
    const double last = ctx.st.varLastRoom;
    if (last >= 0 && last < ctx.rt.screenCount()) return static_cast<int>(last);
    return screenIndex(ScreenId::rmMain);
}

}  // namespace

objWorkoutSelector::objWorkoutSelector(Context& ctx, std::string text, double workoutId)
    : PictureControl(ctx, "objWorkoutSelector", kRowPicture, ""),
      text(std::move(text)),
      workoutId(workoutId) {}

// The swipe test is made once, at the press: a tap while the list still
// moves only clicks, and a press on a still list chooses at once.
void objWorkoutSelector::onPressed() {
    playSound(ctx, kClickSound);
    if (ctx.st.varSwiping != 0) return;
    ctx.st.varWorkoutId = workoutId;
    scrWriteIni(ctx);
    ctx.rt.gotoScreen(returnScreen(ctx));
}

void objWorkoutSelector::onDraw(platform::Renderer& renderer) {
    PictureControl::onDraw(renderer);
    scrDrawLeftJustified(ctx, *this, platform::Font::Small, text);
}

platform::Access objWorkoutSelector::access() const {
    return accessOf(platform::Role::Option, spokenText(text));
}

// The list opens at its top every time, whatever an earlier visit scrolled.
void createRmSelectWorkout(Context& ctx) {
    ctx.rt.currentView().area.y = 0;
    ctx.rt.create<TextLabel>(ctx, "objLabelSelectWorkout", "Select Workout", platform::Font::Medium,
                             platform::kVirtualCentreX, kTitleY);
    const AppState& st = ctx.st;
    const auto count = static_cast<double>(st.arrWorkoutName.size());
    for (double id = 0; id < st.varWorkoutCount && id < count; ++id)
        ctx.rt.create<objWorkoutSelector>(ctx, st.arrWorkoutName[static_cast<std::size_t>(id)], id)
            .at(kRowX, rowY(id));
    createSwipeScrolling(ctx, kRowX, rowY(st.varWorkoutCount));
}

}  // namespace vantora
