// The one call through which a backend runs the app: one frame at the clock
// reading its host gives, with that frame's input already pushed into the
// runtime. A backend with a loop of its own calls it from that loop (the SDL
// backend's pacer); a backend that its host calls back once per display
// refresh (a browser's animation frame) calls it from the callback; the
// tests call it through the headless backend. It never blocks and never
// sleeps: pacing, and loading ahead in a frame's spare time, belong to the
// backend.
#pragma once

#include "engine/frame_clock.hpp"
#include "engine/runtime.hpp"

namespace vantora::platform {

// Runs one frame at `nowMillis` unless the app has already ended. Returns
// whether the app runs on after it.
bool runFrame(Runtime& runtime, FrameClock& clock, double nowMillis,
              Runtime::Drawing drawing = Runtime::Drawing::Draw);

}  // namespace vantora::platform
