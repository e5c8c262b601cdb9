// SDL started for video, and the window with its renderer, each closed again
// in the right order when it goes.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/window_size.hpp"

namespace vantora::platform {

class Log;

class SdlVideo {
public:
    // Null when SDL's video or the window or its renderer cannot be had,
    // said on the Log.
    static std::unique_ptr<SdlVideo> open(const WindowOptions& options, Log& log);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The name of the renderer SDL chose ("opengl", "software", ...).
    std::string rendererName() const;

    // Desktop fullscreen (the desktop's own mode, no mode switch) on or off.
    // False when the system refused, said on the Log once.
    bool setFullscreen(bool on, Log& log);
    bool fullscreen() const;

private:
    SdlVideo() = default;
    bool createWindow(const WindowOptions& options, Log& log);
    bool createRenderer(Log& log);

    bool started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace vantora::platform
