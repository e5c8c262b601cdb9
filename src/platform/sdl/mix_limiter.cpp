/*
 * Registers a peak limiter as SDL_mixer's post-mix effect and runs each mixed buffer through it.
 */
#include "platform/sdl/mix_limiter.hpp"

#include <SDL_mixer.h>

#include <cstddef>

namespace vantora::platform {

bool MixLimiter::attach() {
    if (!attached_)
        attached_ = Mix_RegisterEffect(MIX_CHANNEL_POST, &MixLimiter::effect, nullptr, this) != 0;
    return attached_;
}

void MixLimiter::detach() {
    // The mixer holds a pointer to this object, so the effect must go before the object does.
    if (attached_) Mix_UnregisterEffect(MIX_CHANNEL_POST, &MixLimiter::effect);
    attached_ = false;
}

void MixLimiter::effect(int /*channel*/, void* stream, int length, void* self) {
    PeakLimiter& limiter = static_cast<MixLimiter*>(self)->limiter_;
    const std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(limiter.channels());
    // The length is in bytes: with two channels a frame takes 8, so 4096 bytes are 512 frames.
    limiter.process(static_cast<float*>(stream), static_cast<std::size_t>(length) / frameBytes);
}

}  // namespace vantora::platform
