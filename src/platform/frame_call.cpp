/*
 * Moves the clock first so the whole frame reads one time, and checks for the end again afterwards
 * because the frame itself may end the app.
 */
#include "platform/frame_call.hpp"

namespace vantora::platform {

bool runFrame(Runtime& runtime, FrameClock& clock, double nowMillis) {
    if (runtime.ended()) return false;
    clock.set(nowMillis);
    runtime.frame();
    return !runtime.ended();
}

}  // namespace vantora::platform
