#include "editing/editor_rows.hpp"

#include <optional>
#include <string>

#include "base/screen_id.hpp"
#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/text_placement.hpp"
#include "shouts/shout_catalogue.hpp"
#include "util/number_text.hpp"

namespace vantora {

namespace {

std::string shoutDisplayName(const AppState& st, double shoutId) {
    const ShoutRow* row = shoutRow(st, shoutId);
    return row ? row->name : std::string();
}

}  // namespace

objShoutName::objShoutName(Context& ctx, double shoutId)
    : PictureControl(ctx, "objShoutName", "sprSoundSelection", ""), shoutId(shoutId) {}

void objShoutName::onDraw(platform::Renderer& renderer) {
    PictureControl::onDraw(renderer);
    scrDrawLeftJustified(ctx, *this, platform::Font::Small, shoutDisplayName(ctx.st, shoutId));
}

objFreqSelector::objFreqSelector(Context& ctx, double shoutId, double value)
    : PictureControl(ctx, "objFreqSelector", "sprFreqSelectorSmall", ""),
      shoutId(shoutId),
      value(value) {}

// A drag that begins here opens the picker too: the field does not wait to
// see whether the list is being swiped. While the reset dialog is up no press
// reaches the field: the dialog holds the screen.
void objFreqSelector::onPressed() {
    if (onTheMenuBar()) return;
    playSound(ctx, kClickSound);
    ctx.st.varUpdateFrequencyIndex = shoutId;
    ctx.st.varEditPositionTracker = ctx.rt.currentView().area.y;
    ctx.rt.gotoScreen(screenIndex(ScreenId::rmNumberPicker));
}

// The list scrolls under the menu bar; a touch on the bar is the bar's.
bool objFreqSelector::onTheMenuBar() const {
    const std::optional<platform::Rect> bar = ctx.chrome.menuBar();
    return bar && platform::contains(*bar, ctx.rt.pointerX(), ctx.rt.pointerY());
}

platform::Access objFreqSelector::access() const {
    return accessOf(platform::Role::Option, shoutDisplayName(ctx.st, shoutId) + ", frequency " +
                                                platform::numberToText(value));
}

void objFreqSelector::onDraw(platform::Renderer& renderer) {
    PictureControl::onDraw(renderer);
    scrDrawOnCenter(ctx, *this, platform::Font::Small, platform::numberToText(value));
}

}  // namespace vantora
