// SDL started for video, and the window with its renderer, each closed again
// in the right order when it goes.
#pragma once

#include <SDL.h>

#include <memory>

namespace vantora::platform {

class Log;

class SdlVideo {
public:
    // Null when SDL's video or the window or its renderer cannot be had,
    // said on the Log.
    static std::unique_ptr<SdlVideo> open(Log& log);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SdlVideo() = default;
    bool createWindow(Log& log);
    bool createRenderer(Log& log);

    bool started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace vantora::platform
