#include "platform/sdl/sdl_window.hpp"

#include <string>

#include "platform/log.hpp"
#include "platform/sdl/window_size.hpp"

namespace vantora::platform {
namespace {

constexpr const char* kTitle = "Vantora Workout Timer";

std::optional<PixelSize> usableDisplayBounds() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return std::nullopt;
    return PixelSize{bounds.w, bounds.h};
}

}  // namespace

std::unique_ptr<SdlVideo> SdlVideo::open(Log& log) {
    std::unique_ptr<SdlVideo> video(new SdlVideo());
    // Android's back key arrives as SDLK_AC_BACK only when asked for; the
    // environment may still say otherwise, as with any SDL hint.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    video->started_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
    if (!video->started_) {
        log.write(LogLevel::Error, std::string("cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    if (!video->createWindow(log) || !video->createRenderer(log)) return nullptr;
    return video;
}

SdlVideo::~SdlVideo() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (started_) SDL_Quit();
}

bool SdlVideo::createWindow(Log& log) {
    PixelSize size = firstWindowSize(usableDisplayBounds());
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                               size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        log.write(LogLevel::Error, std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    return true;
}

// SDL picks the renderer (an accelerated one when there is one), and the
// SDL_RENDER_* hints of the environment still apply.
bool SdlVideo::createRenderer(Log& log) {
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) {
        log.write(LogLevel::Error, std::string("cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace vantora::platform
