#include "shell/back_button.hpp"

#include "base/screen_id.hpp"
#include "base/timer_state.hpp"

namespace vantora {

namespace {
constexpr const char* kName = "objBackButtonControl";
}  // namespace

objBackButtonControl::objBackButtonControl(Context& ctx) : AppControl(ctx, kName) {}

objBackButtonControl* backKeyControl(Context& ctx) {
    return dynamic_cast<objBackButtonControl*>(ctx.rt.first(kName));
}

// The start-up screen is never a screen to go back to.
void objBackButtonControl::onScreenChange(int ended, int) {
    if (ended < 0 || ended == screenIndex(ScreenId::rmInitial)) return;
    ctx.st.varLastRoom = ended;
}

// A running workout lives only on the main screen (its timer counts there),
// so there the back key only asks while a timer runs: the round goes on
// under the question, and on after a no.
void objBackButtonControl::onBackKey() {
    const bool onMain = ctx.rt.currentScreen() == screenIndex(ScreenId::rmMain);
    if (onMain) exitQuestion_ = ctx.sv.dialogs.ask(kExitQuestion);
    if (!leadsBack() || (onMain && timerRunning(ctx.st))) return;
    ctx.rt.gotoScreen(static_cast<int>(ctx.st.varLastRoom));
}

bool objBackButtonControl::leadsBack() const {
    const double last = ctx.st.varLastRoom;
    return last >= 0 && last < ctx.rt.screenCount();
}

void objBackButtonControl::onAnswer(int questionId, bool yes) {
    if (yes && questionId == exitQuestion_ && exitQuestion_ != 0) ctx.rt.endApp();
}

}  // namespace vantora
