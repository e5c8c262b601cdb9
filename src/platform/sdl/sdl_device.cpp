#include "platform/sdl/sdl_device.hpp"

#include <SDL.h>

#include <string_view>

namespace vantora::platform {

void SdlDevice::powerSavingOff() { SDL_DisableScreenSaver(); }

bool SdlDevice::hasBackGesture() { return std::string_view(SDL_GetPlatform()) == "Android"; }

}  // namespace vantora::platform
