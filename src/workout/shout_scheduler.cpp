/*
 * Calls one shout after another against the remaining round time, which counts down. A draw picks
 * a shout and sets three trigger times: its first sound, its second sound and the next draw. A
 * step fires each trigger once the time has fallen below it, then sets it to -1, which the time
 * cannot pass because the round timer stops it at 0.
 */
#include "workout/shout_scheduler.hpp"

#include <cmath>

#include "base/sounds.hpp"
#include "shouts/shout_catalogue.hpp"
#include "stats/shout_stats.hpp"
#include "util/random.hpp"

namespace vantora {

double pacingIntensity(double intensity, double firstDuration) {
    // Negated so that a NaN intensity, which fails every comparison, also gets 1.0.
    if (!(intensity > 0) || !std::isfinite(firstDuration / intensity)) return 1.0;
    return intensity;
}

// The scheduler's state lives in the app state, so that it carries on where
// it left off whenever the main screen is shown again.
objTimerShoutController::objTimerShoutController(Context& ctx)
    : AppControl(ctx, "objTimerShoutController") {}

const ShoutRow* objTimerShoutController::currentShout() const {
    return shoutRow(ctx.st, varRandomShoutId);
}

void objTimerShoutController::draw() {
    AppState& st = ctx.st;
    const auto n = static_cast<std::uint64_t>(st.listShout.size());
    const std::uint64_t r = ctx.sv.random.below(n);
    varRandomNumber = static_cast<double>(r);
    varRandomShoutId = st.listShout[r];
    st.varShoutTriggerNeeded = 0;
    st.varFirstShoutTrigger = st.varCurrentRoundTime;
    const ShoutRow* shout = currentShout();
    const double first = shout ? shout->duration1 : 0;
    const double follow = shout ? shout->duration2 : 0;
    // Intensity shortens only the first wait: drawn at 180 s with durations 2 and 3 and intensity
    // 2, the second sound is due below 179 and the next draw below 176.
    st.varSecondShoutTrigger =
        st.varFirstShoutTrigger - first / pacingIntensity(st.varIntensity, first);
    st.varNextShoutTrigger = st.varSecondShoutTrigger - follow;
}

void objTimerShoutController::step() {
    AppState& st = ctx.st;
    if (st.varRoundTimerRunning == 0) return;
    if (st.listShout.empty()) return;
    if (st.varShoutTriggerNeeded == 1) draw();

    const ShoutRow* shout = currentShout();
    if (!shout) return;
    const double t = st.varCurrentRoundTime;
    // Strict, so a shout drawn in this step waits for a later frame.
    if (t < st.varFirstShoutTrigger) {
        playSound(ctx, shout->sound1);
        if (st.varShowCall != 0) st.varShownCall = shout->name;
        st.varFirstShoutTrigger = -1;
        scrUpdateShoutStats(ctx, shout->sound1,
                            shout->duration1 / pacingIntensity(st.varIntensity, shout->duration1));
    }
    if (t < st.varSecondShoutTrigger) {
        playSound(ctx, shout->sound2);
        st.varSecondShoutTrigger = -1;
    }
    if (t < st.varNextShoutTrigger) {
        st.varShoutTriggerNeeded = 1;
        st.varNextShoutTrigger = -1;
    }
}

}  // namespace vantora
