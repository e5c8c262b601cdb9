/*
 * Reads SDL's performance counter as milliseconds since construction; subtracting whole ticks
 * before converting keeps small differences exact.
 */
#include "platform/sdl/sdl_clock.hpp"

#include <SDL.h>

namespace vantora::platform {

SdlClock::SdlClock()
    : start_(SDL_GetPerformanceCounter()),
      ticksPerMilli_(static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0) {}

double SdlClock::nowMillis() {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) / ticksPerMilli_;
}

}  // namespace vantora::platform
