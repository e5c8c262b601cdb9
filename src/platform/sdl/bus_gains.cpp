/*
 * Turns volumes into one gain per bus and applies it to each channel's samples on the audio
 * thread. set() stores the gains in atomics; attach() ties a channel's entry to a bus and
 * registers effect(), which reads the bus's gain for every buffer and lets the entry's ramp move
 * towards it.
 */
#include "platform/sdl/bus_gains.hpp"

#include <SDL_mixer.h>

#include <cstddef>

namespace vantora::platform {

// The vector keeps this size for good: SDL_mixer holds pointers to its entries, which a
// reallocation would leave dangling.
BusGains::BusGains(int channels, int width)
    : width_(width), channels_(static_cast<std::size_t>(channels)) {
    for (Channel& c : channels_) c.owner = this;
}

void BusGains::set(const Volumes& volumes) {
    // Relaxed order is enough, as each gain stands alone and no other data is published through
    // it.
    voice_.store(static_cast<float>(busGain(volumes, SoundBus::Voice)), std::memory_order_relaxed);
    cues_.store(static_cast<float>(busGain(volumes, SoundBus::Cues)), std::memory_order_relaxed);
}

float BusGains::target(SoundBus bus) const {
    return (bus == SoundBus::Voice ? voice_ : cues_).load(std::memory_order_relaxed);
}

// The channel plays nothing, so the audio thread does not touch its entry
// until Mix_PlayChannel, which takes the device's lock, starts it.
bool BusGains::attach(int channel, SoundBus bus) {
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels_.size()) return false;
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    c.bus = bus;
    // Jumping keeps a new sound from gliding in from the level the channel's last sound left.
    c.ramp.jumpTo(target(bus));
    return Mix_RegisterEffect(channel, &BusGains::effect, nullptr, &c) != 0;
}

void BusGains::effect(int /*channel*/, void* stream, int length, void* self) {
    Channel& c = *static_cast<Channel*>(self);
    // With a width of 2 a frame is 8 bytes, so 4096 bytes are 512 frames.
    const auto frameBytes = sizeof(float) * static_cast<std::size_t>(c.owner->width_);
    c.ramp.process(static_cast<float*>(stream), static_cast<std::size_t>(length) / frameBytes,
                   c.owner->width_, c.owner->target(c.bus));
}

}  // namespace vantora::platform
