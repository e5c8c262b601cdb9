// The SDL2 backend as a whole: SDL started, the window and its renderer, the
// services built on them, and the frame loop that feeds the runtime. No SDL
// type appears in this header, so host/main.cpp stays free of SDL.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/sdl_paths.hpp"
#include "platform/sdl/window_size.hpp"
#include "platform/services.hpp"

namespace vantora::platform {

class DialogOverlay;
class DrawList;
class Log;
class Runtime;
class SdlAudio;
class SdlEventTranslator;
class SdlRenderer;
class SdlVideo;

// How far loading ahead has come (preloadOne()).
struct PreloadState {
    std::size_t soundsDecoded = 0;
    std::size_t sounds = 0;
    bool picturesReady = false;  // every picture rasterized at the scale of most screens
};

struct BackendOptions {
    AssetPaths assets;
    bool mute = false;  // open no audio device
    WindowOptions window = {};
    // When the program started: the first run() counts the app's frames from
    // then (the start-up screen's wait then includes opening the window, as
    // a web page's includes its loading); none: from the first frame.
    std::optional<std::chrono::steady_clock::time_point> programStart = {};
};

class SdlBackend {
public:
    // Starts SDL and opens the window. Null when that fails, said on the Log.
    static std::unique_ptr<SdlBackend> create(const BackendOptions& options, Log& log);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Services services(SettingsFile& ini, RandomSource& random, Log& log);
    // What the app draws on: the draw list in front of the SDL renderer.
    Renderer& renderer();
    Display& display();

    // Runs frames at 60 a second until the app ends, or until `frameLimit`
    // frames have run when it is above 0. `afterFrame`, when given, is
    // called after each frame (measurements use it). The first run after a
    // programStart runs the frames of the time since then at once.
    void run(Runtime& runtime, std::uint64_t frameLimit = 0,
             const std::function<void()>& afterFrame = {});
    // One frame without pacing: the window's events, then the runtime's
    // frame unless the app has ended. False once the app has ended.
    bool step(Runtime& runtime);

    // Decodes one sound or rasterizes one picture ahead of its first use.
    // False when everything is ready. run() calls it in spare time.
    bool preloadOne(Runtime& runtime);
    PreloadState preloadState(Runtime& runtime);
    // The renderer SDL chose for the window ("opengl", "software", ...).
    std::string rendererName() const;

    // The parts, for tests of the backend.
    SdlRenderer& sdlRenderer();
    DrawList& drawList();
    SdlAudio& audio();
    DialogOverlay& dialogs();
    SdlEventTranslator& events();
    SdlVideo& video();

private:
    struct Parts;
    explicit SdlBackend(std::unique_ptr<Parts> parts);
    std::uint64_t frameBase(std::uint64_t ticksPerSecond);

    std::unique_ptr<Parts> parts_;
};

}  // namespace vantora::platform
