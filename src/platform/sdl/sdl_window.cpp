#include "platform/sdl/sdl_window.hpp"

#include <string>

#include "util/log.hpp"

namespace vantora::platform {
namespace {

constexpr const char* kTitle = "Vantora Workout Timer";

// SDL falls back to a driver that shows nothing when there is no display;
// unless it was asked for (SDL_VIDEODRIVER, as the tests do), the app would
// run unseen for ever, holding its settings folder.
bool showsNothing(const char* driver) {
    const std::string name = driver != nullptr ? driver : "";
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

std::optional<PixelSize> usableDisplayBounds() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return std::nullopt;
    return PixelSize{bounds.w, bounds.h};
}

}  // namespace

std::unique_ptr<SdlVideo> SdlVideo::open(const WindowOptions& options, Log& log) {
    std::unique_ptr<SdlVideo> video(new SdlVideo());
    // Android's back key arrives as SDLK_AC_BACK only when asked for; the
    // environment may still say otherwise, as with any SDL hint.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    video->started_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    const bool asked = driver != nullptr && *driver != '\0';
    if (!video->started_ || (!asked && showsNothing(SDL_GetCurrentVideoDriver()))) {
        log.write(LogLevel::Error,
                  std::string("no display to open the window on (") +
                      (video->started_ ? std::string("SDL found only its ") +
                                             SDL_GetCurrentVideoDriver() + " driver"
                                       : std::string(SDL_GetError())) +
                      "): start the app in a desktop session, where DISPLAY or WAYLAND_DISPLAY "
                      "is set");
        return nullptr;
    }
    if (!video->createWindow(options, log) || !video->createRenderer(log)) return nullptr;
    return video;
}

SdlVideo::~SdlVideo() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (started_) SDL_Quit();
}

// The size asked for is the window's size outside fullscreen too, so leaving
// fullscreen comes back to it.
bool SdlVideo::createWindow(const WindowOptions& options, Log& log) {
    PixelSize size = options.size ? *options.size : firstWindowSize(usableDisplayBounds());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                               size.h, flags);
    if (window_ == nullptr) {
        log.write(LogLevel::Error, std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    // The same floor as --window: any shape above it is fitted without
    // distortion, so nothing else needs to be ruled out.
    SDL_SetWindowMinimumSize(window_, kMinWindowSide, kMinWindowSide);
    return true;
}

// SDL picks the renderer (an accelerated one when there is one), and the
// SDL_RENDER_* hints of the environment still apply, except vsync: the
// frame pacer sets the rate, and a present that waits for the display's
// refresh can wait for as long as a compositor leaves a covered or minimized
// window unshown, which would stall the timer's frames and its calls.
bool SdlVideo::createRenderer(Log& log) {
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) {
        log.write(LogLevel::Error, std::string("cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    if (SDL_RenderSetVSync(renderer_, 0) != 0) {
        log.write(
            LogLevel::Warning,
            std::string("cannot stop the renderer waiting for the display: ") + SDL_GetError());
    }
    return true;
}

std::string SdlVideo::rendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

bool SdlVideo::setFullscreen(bool on, Log& log) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        log.forget("fullscreen");
        return true;
    }
    log.once(
        LogLevel::Warning, "fullscreen",
        std::string("cannot switch fullscreen ") + (on ? "on" : "off") + ": " + SDL_GetError());
    return false;
}

bool SdlVideo::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace vantora::platform
