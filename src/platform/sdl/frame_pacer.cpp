/*
 * Works out when frames are due from a base tick and a count of frames since it. ticksToWait()
 * advances the count by one frame and overdue() by all that have passed, both measuring against
 * deadline(); sleep() turns a wait in ticks into time.
 */
#include "platform/sdl/frame_pacer.hpp"

#include <chrono>
#include <cmath>
#include <thread>

namespace vantora::platform {

FramePacer::FramePacer(std::uint64_t ticksPerSecond, double framesPerSecond, std::uint64_t now)
    : ticksPerSecond_(ticksPerSecond), framesPerSecond_(framesPerSecond), base_(now) {}

std::uint64_t FramePacer::deadline(std::uint64_t frames) const {
    // Rounding the whole offset, not each period, keeps errors from adding up: at 1000 ticks and
    // 60 frames a second, frames 1, 2 and 3 fall on 16, 33 and 50.
    double offset = std::floor(static_cast<double>(frames) * static_cast<double>(ticksPerSecond_) /
                               framesPerSecond_);
    return base_ + static_cast<std::uint64_t>(offset);
}

std::uint64_t FramePacer::ticksToWait(std::uint64_t now) {
    ++frames_;
    std::uint64_t next = deadline(frames_);
    if (now < next) return next - now;
    std::uint64_t period = deadline(frames_ + 1) - next;
    // Due at 16 with a period of 17, a frame done at 30 keeps the grid and the next wait is
    // shorter; one done at 40 is 24 late, so counting restarts at 40.
    if (now - next > period) {
        base_ = now;
        frames_ = 0;
    }
    return 0;
}

std::uint64_t FramePacer::overdue(std::uint64_t now) {
    // Also keeps the unsigned subtraction below from wrapping.
    if (now <= base_) return 0;
    // The last frame whose moment has passed: first as the rate puts it,
    // then to the tick as deadline() rounds.
    auto last = static_cast<std::uint64_t>(static_cast<double>(now - base_) * framesPerSecond_ /
                                           static_cast<double>(ticksPerSecond_));
    while (last > frames_ && deadline(last) > now) --last;
    while (deadline(last + 1) <= now) ++last;
    // Frames already counted are not reported twice.
    const std::uint64_t passed = last > frames_ ? last - frames_ : 0;
    frames_ += passed;
    return passed;
}

void FramePacer::sleep(std::uint64_t ticks) const {
    std::this_thread::sleep_for(std::chrono::nanoseconds(static_cast<std::int64_t>(
        static_cast<double>(ticks) * 1e9 / static_cast<double>(ticksPerSecond_))));
}

}  // namespace vantora::platform
