/*
 * Makes the callback that times the start-up. It keeps two flags between calls, one for the main
 * screen having come up and one for the report being made, and prints a single line.
 */
#include "host/startup_report.hpp"

#include <iomanip>
#include <iostream>

#include "host/app_host.hpp"
#include "platform/sdl/sdl_backend.hpp"

namespace vantora::host {

namespace {

double millis(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

std::function<void()> startupReporter(std::chrono::steady_clock::time_point began,
                                      platform::SdlBackend& backend, HostedApp& hosted) {
    // backend and hosted are held by reference, so both must outlive the returned function; the
    // flags live in the closure, hence mutable.
    return [began, &backend, &hosted, entered = false, reported = false]() mutable {
        if (reported) return;
        // If frame 5 ends with the main screen current, that call only sets entered, and the call
        // after frame 6 prints.
        if (entered) {
            const auto now = std::chrono::steady_clock::now();
            const platform::PreloadState loaded = backend.preloadState(hosted.runtime());
            std::cout << std::fixed << std::setprecision(1) << "startup: first frame of "
                      << screenName(ScreenId::rmMain) << " shown " << millis(now - began)
                      << " ms after main() began (monotonic clock "
                      << millis(now.time_since_epoch()) << " ms); sounds decoded "
                      << loaded.soundsDecoded << "/" << loaded.sounds << ", pictures "
                      << (loaded.picturesReady ? "ready" : "not ready") << "; renderer "
                      << backend.rendererName() << std::endl;
            reported = true;
        }
        // The screen changes after a frame, so the next frame is its first.
        entered = hosted.shownScreen() == ScreenId::rmMain;
    };
}

}  // namespace vantora::host
