// The clock the app reads: the reading its host gave the frame that runs.
// Every control of a frame sees the same time, and a host that hands a
// reading earlier than the last one (a browser's animation-frame time after
// a clock change, say) cannot make it go backwards.
#pragma once

#include <algorithm>

#include "platform/services.hpp"

namespace vantora::platform {

class FrameClock : public Clock {
public:
    explicit FrameClock(double startMillis = 0) : now_(startMillis) {}
    double nowMillis() override { return now_; }
    void set(double millis) { now_ = std::max(now_, millis); }
    void advance(double millis) { set(now_ + millis); }

private:
    double now_;
};

}  // namespace vantora::platform
