// When the next frame may begin. The software renderer does not wait for the
// display's refresh, so the loop paces itself on a tick counter: deadlines lie
// a whole number of frame periods after a base, which keeps the rate exact
// without drift. A loop that falls more than a frame behind (a stalled
// machine, a suspended process) starts counting afresh instead of running a
// burst of frames to catch up. Only a loop that starts after its base (the
// program's start, before the window opened) runs the frames of that time at
// once, as overdue() counts them.
#pragma once

#include <cstdint>

namespace vantora::platform {

class FramePacer {
public:
    FramePacer(std::uint64_t ticksPerSecond, double framesPerSecond, std::uint64_t now);

    // Called when a frame's work is done: how many ticks to wait until the
    // next frame's deadline (0 when it has already passed).
    std::uint64_t ticksToWait(std::uint64_t now);
    // The frames after the first whose moments have passed by `now`, counted
    // as run: the loop runs them and the first without waiting, and the
    // frames after them keep to the grid from the base.
    std::uint64_t overdue(std::uint64_t now);
    // Sleeps for `ticks` of the counter.
    void sleep(std::uint64_t ticks) const;

private:
    std::uint64_t deadline(std::uint64_t frames) const;

    std::uint64_t ticksPerSecond_;
    double framesPerSecond_;
    std::uint64_t base_;
    std::uint64_t frames_ = 0;
};

}  // namespace vantora::platform
