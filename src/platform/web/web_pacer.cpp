#include "platform/web/web_pacer.hpp"

#include <algorithm>

namespace vantora::platform {

double WebPacer::lookAheadMillis() const {
    const double gap = std::max(gaps_[0], gaps_[1]);
    return std::clamp(gap * kLookAheadPerGap, kMinLookAheadMillis, kMaxLookAheadMillis);
}

bool WebPacer::runUntil(double until, bool drawLast) {
    if (until - last_ > kMaxCatchUpMillis) last_ = until - kMaxCatchUpMillis;
    while (until - last_ >= 1.5 * kStepMillis) {
        last_ += kStepMillis;
        if (!frame_(last_, false)) return false;
    }
    last_ = std::max(last_, until);
    return frame_(until, drawLast);
}

bool WebPacer::shown(double now) {
    if (now - last_ > kCatchUpAfterMillis) return runUntil(now, true);
    last_ = std::max(last_, now);
    return frame_(now, true);
}

bool WebPacer::runAhead(double now, bool ahead) {
    const double until = ahead ? now + lookAheadMillis() : now;
    if (until - last_ < kStepMillis / 2) return true;
    return runUntil(until, false);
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
