// --report-startup: one line on stdout once the main screen's first frame is
// shown (the start-up measurement of bench/process reads it).
#pragma once

#include <chrono>
#include <functional>

namespace vantora::platform {
class SdlBackend;
}

namespace vantora::host {

class HostedApp;

// What the backend's loop calls after each frame: says, the first time the
// main screen has been drawn, the time since `began` (when main() began),
// the reading of the monotonic clock (a driver that started the process
// subtracts its own reading, which also counts the loading of the program
// before main()), whether every sound was decoded and every picture
// rasterized by then, and the renderer SDL chose.
std::function<void()> startupReporter(std::chrono::steady_clock::time_point began,
                                      platform::SdlBackend& backend, HostedApp& hosted);

}  // namespace vantora::host
