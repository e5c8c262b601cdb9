/*
 * Answers device requests through SDL and the local clock, keeping no state.
 */
#include "platform/sdl/sdl_device.hpp"

#include <SDL.h>

#include <string_view>

#include "engine/local_clock.hpp"

namespace vantora::platform {

void SdlDevice::powerSavingOff() { SDL_DisableScreenSaver(); }

LocalTime SdlDevice::localTime() { return localTimeNow(); }

// The string_view makes == compare the text, not two pointers.
bool SdlDevice::hasBackGesture() { return std::string_view(SDL_GetPlatform()) == "Android"; }

}  // namespace vantora::platform
