/*
 * Builds the timer screen and draws its text displays straight from the app state. Creation fixes
 * positions and sizes once, in one 600-wide column; from then on a display formats the current
 * state anew on each draw, so it keeps no copy that could go stale.
 */
#include "core/main_screen.hpp"

#include <cmath>

#include "core/round_timer.hpp"
#include "core/start_controls.hpp"
#include "cues/cue_scheduler.hpp"
#include "shouts/shout_scheduler.hpp"
#include "core/text_placement.hpp"
#include "core/time_display.hpp"
#include "shell/view_scaling.hpp"

namespace vantora {

namespace {

// Where the displays stand until the screen gets its final layout.
constexpr double kLeft = 60;
constexpr double kWidth = 600;

void place(platform::Control& c, double y, double h) {
    c.x = kLeft;
    c.y = y;
    c.sizeOverride = platform::Size{kWidth, h};
}

// The finite check has to come first, because converting NaN or an infinity to long long is
// undefined. NaN fails both comparisons and becomes "nan"; 2.5 rounds away from zero to "3".
std::string wholeNumber(double value) {
    if (!std::isfinite(value)) return value > 0 ? "inf" : value < 0 ? "-inf" : "nan";
    return std::to_string(static_cast<long long>(std::round(value)));
}

}  // namespace

void objRoundTimer::onDraw(platform::Renderer&) {
    scrDrawOnCenter(ctx, *this, platform::Font::Large,
                    formatTimeDisplay(ctx.st.varCurrentRoundTime));
}

objRestTimer::objRestTimer(Context& ctx) : AppControl(ctx, "objRestTimer") {
    place(*this, 500, 100);
}

void objRestTimer::onDraw(platform::Renderer&) {
    scrDrawOnCenter(ctx, *this, platform::Font::Medium,
                    formatTimeDisplay(ctx.st.varCurrentRestTime));
}

objRoundNumber::objRoundNumber(Context& ctx) : AppControl(ctx, "objRoundNumber") {
    place(*this, 140, 100);
}

void objRoundNumber::onDraw(platform::Renderer&) {
    scrDrawOnCenter(ctx, *this, platform::Font::Medium, roundNumberText(ctx.st));
}

std::string roundNumberText(const AppState& st) {
    return "Round " + wholeNumber(st.varCurrentRoundNumber) + " of " +
           wholeNumber(st.varRoundQuantity);
}

void createRmMain(Context& ctx) {
    ctx.rt.create<objRoundNumber>(ctx);
    // The other two displays place themselves in their constructors; this one gets its place here.
    place(ctx.rt.create<objRoundTimer>(ctx), 260, 220);
    ctx.rt.create<objRestTimer>(ctx);
    ctx.rt.create<objTimerShoutController>(ctx);
    ctx.rt.create<objTimerSoundController>(ctx);

    auto& start = ctx.rt.create<objStartButton>(ctx);
    start.x = kLeft;
    start.y = 880;
    start.sizeOverride = platform::Size{360, 180};
    auto& reset = ctx.rt.create<objResetButton>(ctx);
    // 390 is the start button's 360 plus a gap of 30. Reset takes the remaining 210, so it ends at
    // x = 660, the right edge of the displays.
    reset.x = kLeft + 390;
    reset.y = 880;
    reset.sizeOverride = platform::Size{kWidth - 390, 180};
}

void enterRmMain(Context& ctx) {
    ctx.sv.device.powerSavingOff();
    scrScaleView(ctx);
}

}  // namespace vantora
