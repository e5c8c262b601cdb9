// The SDL2 backend as a whole: SDL started, the window and its renderer, the
// services built on them, and the frame loop that feeds the runtime. No SDL
// type appears in this header, so main.cpp stays free of SDL.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/sdl/sdl_paths.hpp"
#include "platform/sdl/window_size.hpp"
#include "platform/services.hpp"

namespace vantora::platform {

class DialogOverlay;
class Log;
class Runtime;
class SdlAudio;
class SdlDevice;
class SdlEventTranslator;
class SdlRenderer;
class SdlVideo;

struct BackendOptions {
    AssetPaths assets;
    bool mute = false;  // open no audio device
    WindowOptions window = {};
};

class SdlBackend {
public:
    // Starts SDL and opens the window. Null when that fails, said on the Log.
    static std::unique_ptr<SdlBackend> create(const BackendOptions& options, Log& log);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Services services(SettingsFile& ini, RandomSource& random, Log& log);
    Renderer& renderer();
    Display& display();

    // Runs frames at 60 a second until the app ends, or until `frameLimit`
    // frames have run when it is above 0.
    void run(Runtime& runtime, std::uint64_t frameLimit = 0);
    // One frame without pacing: the window's events, then the runtime's
    // frame unless the app has ended. F11 switches fullscreen here; it is a
    // matter of the window, so the app never sees it. False once the app
    // has ended.
    bool step(Runtime& runtime);

    // The parts, for tests of the backend.
    SdlRenderer& sdlRenderer();
    SdlAudio& audio();
    DialogOverlay& dialogs();
    SdlDevice& device();
    SdlEventTranslator& events();
    SdlVideo& video();

private:
    struct Parts;
    explicit SdlBackend(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

}  // namespace vantora::platform
