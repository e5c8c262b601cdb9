#include "base/swipe.hpp"
#include "shell/help_page.hpp"
#include "shell/help_text.hpp"
#include "shell/info_screens.hpp"

namespace vantora {

namespace {
// Just below the end of the text, its Keys paragraph included; the view
// scrolls until its bottom edge is 100 units below it.
constexpr double kStopperX = 100;
constexpr double kStopperY = 4600;
}  // namespace

void createRmHelp(Context& ctx) {
    ctx.rt.currentView().area.y = 0;
    createSwipeScrolling(ctx, kStopperX, kStopperY);
    ctx.rt.create<HelpPage>(ctx, "objHelp", helpText());
}

}  // namespace vantora
