#include "platform/sdl/sdl_device.hpp"

#include <SDL.h>

#include <string>

#include "platform/log.hpp"

namespace vantora::platform {

void SdlDevice::powerSavingOff() { SDL_DisableScreenSaver(); }

void SdlUrlOpener::open(std::string_view url) {
    std::string text(url);
    // Said once per link: a user who taps it again learns nothing new.
    if (SDL_OpenURL(text.c_str()) != 0) {
        log_.once(LogLevel::Warning, "url:" + text, "cannot open " + text + ": " + SDL_GetError());
    }
}

}  // namespace vantora::platform
