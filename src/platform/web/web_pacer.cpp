#include "platform/web/web_pacer.hpp"

#include <algorithm>
#include <cmath>

namespace vantora::platform {

double WebPacer::lookAheadMillis() const {
    const double gap = std::max(gaps_[0], gaps_[1]);
    return std::clamp(gap * kLookAheadPerGap, kMinLookAheadMillis, kMaxLookAheadMillis);
}

bool WebPacer::runOne(bool draw) {
    ++count_;
    undrawn_ = !draw;
    return frame_(lastFrameMillis(), draw);
}

bool WebPacer::runThrough(double until, bool drawLast) {
    if (until - lastFrameMillis() > kMaxCatchUpMillis) {
        // The time before the last minute goes to the next frame at once.
        count_ = static_cast<std::int64_t>(
            std::floor((until - kMaxCatchUpMillis - base_) / kStepMillis));
    }
    while (momentOf(count_ + 1) <= until) {
        const bool last = momentOf(count_ + 2) > until;
        if (!runOne(drawLast && last)) return false;
    }
    return true;
}

bool WebPacer::placeAt(double at) {
    // The frame whose moment is nearest `at` moves to `at` (by at most half
    // a step), so the frames keep counting from the start.
    const auto nearest = static_cast<std::int64_t>(std::llround((at - base_) / kStepMillis));
    constexpr auto kMaxFrames = static_cast<std::int64_t>(kMaxCatchUpMillis / kStepMillis);
    if (nearest - count_ > kMaxFrames) count_ = nearest - kMaxFrames;
    while (count_ + 1 < nearest) {
        if (!runOne(false)) return false;
    }
    base_ = at - static_cast<double>(nearest) * kStepMillis;
    if (count_ + 1 == nearest) return runOne(true);
    // That frame has run already (the app has just started, or a page hidden
    // from its start ran past it): the next is drawn if the last was not.
    return !undrawn_ || runOne(true);
}

bool WebPacer::start(double now) { return placeAt(now); }

bool WebPacer::shown(double now) {
    if (!placed_) {
        placed_ = true;
        return placeAt(now);
    }
    if (momentOf(count_ + 1) <= now + kEarlyMillis) return runThrough(now + kEarlyMillis, true);
    // Ahead of the clock after frames that were not drawn: the next is drawn.
    return !undrawn_ || runOne(true);
}

bool WebPacer::runAhead(double now, bool ahead) {
    return runThrough(ahead ? now + lookAheadMillis() : now, false);
}

bool WebPacer::hidden(double now, bool ahead) {
    lastTick_ = now;
    gaps_[0] = gaps_[1] = kAssumedTickGapMillis;
    return runAhead(now, ahead);
}

bool WebPacer::tick(double now, bool ahead) {
    gaps_[0] = gaps_[1];
    gaps_[1] = now - lastTick_;
    lastTick_ = now;
    return runAhead(now, ahead);
}

}  // namespace vantora::platform
