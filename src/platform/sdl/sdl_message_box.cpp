/*
 * Starts SDL's video just long enough to show one blocking error box, and reports whether it was
 * shown.
 */
#include "platform/sdl/sdl_message_box.hpp"

#include <SDL.h>

#include <string>

namespace vantora::platform {

namespace {

// Drivers that draw nowhere a user could look.
bool showsNothing(const char* driver) {
    const std::string name = driver ? driver : "";
    return name.empty() || name == "dummy" || name == "offscreen";
}

}  // namespace

bool showErrorBox(std::string_view title, std::string_view text) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    bool shown = false;
    if (!showsNothing(SDL_GetCurrentVideoDriver())) {
        // A string_view need not end in a null character, which SDL's C strings must.
        const std::string titleText(title), bodyText(text);
        shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, titleText.c_str(), bodyText.c_str(),
                                         nullptr) == 0;
    }
    // SDL counts subsystem starts, so video that was already running stays up.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

}  // namespace vantora::platform
