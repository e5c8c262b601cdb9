/*
 * Keeps the display awake by turning off SDL's screen saver.
 */
#include "platform/sdl/sdl_device.hpp"

#include <SDL.h>

namespace vantora::platform {

void SdlDevice::powerSavingOff() { SDL_DisableScreenSaver(); }

}  // namespace vantora::platform
