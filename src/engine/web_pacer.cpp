#include "engine/web_pacer.hpp"

#include <algorithm>
#include <cmath>

namespace vantora::platform {
namespace {

// A gap in which the app stands still is skipped once it is this long.
constexpr double kStillSkipMillis = 1000;

}  // namespace

bool WebPacer::runOne(bool draw) {
    ++state_.count;
    state_.undrawn = !draw;
    return frame_(lastFrameMillis(), draw);
}

bool WebPacer::runThrough(double until, bool drawLast) {
    while (momentOf(state_.count + 1) <= until) {
        if (still_ && until - lastFrameMillis() > kStillSkipMillis && still_()) {
            // Nothing happens in the frames before the last: they are skipped.
            state_.count = static_cast<std::int64_t>(std::floor((until - base_) / kStepMillis)) - 1;
        }
        const bool last = momentOf(state_.count + 2) > until;
        if (!runOne(drawLast && last)) return false;
    }
    return true;
}

bool WebPacer::placeAt(double at) {
    // The frame whose moment is nearest `at` moves to `at` (by at most half
    // a step), so the frames keep counting from the start.
    const auto nearest = static_cast<std::int64_t>(std::llround((at - base_) / kStepMillis));
    if (!runThrough(momentOf(nearest - 1), false)) return false;
    base_ = at - static_cast<double>(nearest) * kStepMillis;
    if (state_.count + 1 == nearest) return runOne(true);
    // That frame has run already (the app has just started, or a page hidden
    // from its start ran past it): the next is drawn if the last was not.
    return !state_.undrawn || runOne(true);
}

bool WebPacer::start(double now) { return placeAt(now); }

bool WebPacer::shown(double now) {
    // What was run ahead is taken back: from here on the frames run as the
    // page shows them, and input may come.
    takeBack(now + kEarlyMillis);
    if (!placed_) {
        placed_ = true;
        return placeAt(now);
    }
    if (momentOf(state_.count + 1) <= now + kEarlyMillis) {
        const bool on = runThrough(now + kEarlyMillis, true);
        if (ahead_ != nullptr) ahead_->forgetThrough(lastFrameMillis());
        return on;
    }
    // Ahead of the clock after frames that were not drawn: the next is drawn.
    return !state_.undrawn || runOne(true);
}

bool WebPacer::tick(double now, bool sounding) {
    if (ahead_ != nullptr && aheadCount_ > state_.count && !ahead_->scheduleHolds())
        takeBack(lastFrameMillis());
    if (!runThrough(now, false)) return false;
    if (ahead_ == nullptr) return true;
    ahead_->forgetThrough(lastFrameMillis());
    if (!sounding) {
        takeBack(lastFrameMillis());
    } else if (aheadCount_ <= state_.count || aheadUntilMillis() < now + kRefillMillis) {
        if (aheadCount_ <= state_.count || aheadUntilMillis() < now + kFirstAheadMillis)
            runAhead(now + kFirstAheadMillis);
        runAhead(std::min(now + kAheadMillis, aheadUntilMillis() + kAheadStepMillis));
    }
    return true;
}

void WebPacer::inputCame() { takeBack(lastFrameMillis()); }

void WebPacer::takeBack(double after) {
    if (ahead_ == nullptr || aheadCount_ < 0) return;
    ahead_->takeBackAfter(after);
    aheadCount_ = -1;
}

void WebPacer::runAhead(double until) {
    // Everything of the pacer's that running ahead changes is held here, on
    // the stack, which the copy leaves alone: the real app comes back as it
    // was kept, and the pacer with it.
    const State real = state_;
    const std::int64_t from = aheadCount_;
    ahead_->keep(AheadRun::Slot::Real);
    if (from > real.count) {
        // (The copy brings back the pacer as it was when it was kept, whose
        // own count of the frames run ahead was older.)
        ahead_->restore(AheadRun::Slot::Ahead);
        state_.count = from;
    }
    ahead_->setAhead(true);
    // A frame that would end the app ends only the copy.
    runThrough(until, false);
    const std::int64_t reached = state_.count;
    ahead_->keep(AheadRun::Slot::Ahead);
    ahead_->restore(AheadRun::Slot::Real);
    ahead_->setAhead(false);
    state_ = real;
    aheadCount_ = reached;
}

}  // namespace vantora::platform
