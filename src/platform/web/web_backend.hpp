// The web backend as a whole: the page's canvas, sound, storage and device
// behind the services, and the frame loop on the browser's animation frames
// that feeds the runtime. One per page: the page's events reach it through
// the entry points at the bottom of web_backend.cpp.
#pragma once

#include <memory>
#include <string>

#include "platform/services.hpp"

namespace vantora::platform {

class FileSystem;
class Log;
class Runtime;

class WebBackend {
public:
    // Starts the page's side (canvas, audio context, listeners).
    explicit WebBackend(Log& log);
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    Services services(SettingsFile& ini, RandomSource& random, Log& log);
    // What the app draws on: a draw list in front of the canvas.
    Renderer& renderer();
    Display& display();
    // Where the settings file lives (IndexedDB, else localStorage, else memory).
    FileSystem& storage();

    // Runs the app on the browser's animation frames, 60 frames a second
    // whatever the display's rate (web_pacer.hpp); returns at once.
    void run(Runtime& runtime);

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
};

}  // namespace vantora::platform
