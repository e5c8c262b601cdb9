/*
 * Sets the clock before running the frame; an ended runtime gets neither.
 */
#include "engine/frame_call.hpp"

namespace vantora::platform {

bool runFrame(Runtime& runtime, FrameClock& clock, double nowMillis, Runtime::Drawing drawing) {
    if (runtime.ended()) return false;
    clock.set(nowMillis);
    runtime.frame(drawing);
    return !runtime.ended();
}

}  // namespace vantora::platform
