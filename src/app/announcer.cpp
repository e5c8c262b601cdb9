/*
 * Compares the timer at the end of a frame with the copy kept from the frame before, and announces
 * at most one phrase for the difference. A phase change goes first, and a warning is tried when
 * that gives no words.
 */
#include "app/announcer.hpp"

#include "base/main_display.hpp"
#include "base/spoken.hpp"
#include "base/time_setting.hpp"

namespace vantora {

namespace {

using P = TimerPhase;

bool paused(P p) { return p == P::RoundPaused || p == P::RestPaused; }

// Whether a countdown passed below `mark` seconds in this frame.
bool passed(double was, double is, double mark) { return mark > 0 && was >= mark && is < mark; }

}  // namespace

// The screen may be entered with a countdown running: only what changes
// from then on is said.
objAnnouncer::objAnnouncer(Context& ctx) : AppControl(ctx, "objAnnouncer"), seen_(now()) {}

objAnnouncer::Seen objAnnouncer::now() const {
    return {timerPhase(ctx.st), ctx.st.varCurrentRoundTime, ctx.st.varCurrentRestTime};
}

void objAnnouncer::onEndOfFrame() {
    const Seen is = now();
    std::string words = phaseChange(seen_, is);
    if (words.empty()) words = warning(seen_, is);
    // Replaced even when nothing is said, so that a change is judged once.
    seen_ = is;
    if (!words.empty()) ctx.rt.announce(words);
}

std::string objAnnouncer::phaseChange(const Seen& was, const Seen& is) const {
    if (is.phase == was.phase) return {};
    // Has to come before the switch, where a round that resumes would be announced as if it were
    // starting.
    if (paused(was.phase) && !paused(is.phase)) return "Resumed";
    switch (is.phase) {
        case P::RoundRunning: return roundNumberText(ctx.st);
        case P::RestRunning: return "Rest, " + spokenDuration(is.restTime);
        case P::RoundPaused:
        case P::RestPaused: return "Paused";
        case P::Ready: return was.phase == P::RestRunning ? "Workout complete" : "";
        case P::Stalled: return {};
    }
    return {};
}

std::string objAnnouncer::warning(const Seen& was, const Seen& is) const {
    const AppState& st = ctx.st;
    if (is.phase == P::RoundRunning && st.varEndOfRoundWarningToggle != 0) {
        const double mark = timeSettingSeconds(endOfRoundWarningTime(st));
        // With a mark of 10, going from 10.01 to 9.99 speaks and the next frame, starting from
        // 9.99, does not. The phrase names the mark, not the time left.
        if (passed(was.roundTime, is.roundTime, mark)) return spokenDuration(mark) + " left";
    }
    if (is.phase == P::RestRunning && st.varEndOfRestWarningToggle != 0) {
        const double mark = timeSettingSeconds(endOfRestWarningTime(st));
        if (passed(was.restTime, is.restTime, mark)) return spokenDuration(mark) + " of rest left";
    }
    return {};
}

}  // namespace vantora
