#include "platform/sdl/sdl_backend.hpp"

#include <chrono>
#include <thread>

#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/dialog_overlay.hpp"
#include "platform/sdl/frame_pacer.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_clock.hpp"
#include "platform/sdl/sdl_device.hpp"
#include "platform/sdl/sdl_events.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace vantora::platform {

// In the order they are made; they go in the reverse order, SDL itself last.
struct SdlBackend::Parts {
    Parts(std::unique_ptr<SdlVideo> openedVideo, const BackendOptions& options, Log& log)
        : video(std::move(openedVideo)),
          renderer(video->renderer(), options.assets, log),
          dialogs(renderer),
          events(video->window(), renderer, dialogs),
          audio(options.assets.sounds, options.mute ? AudioOutput::Muted : AudioOutput::Device,
                log),
          urls(log) {
        renderer.setOverlay(&dialogs);
    }

    std::unique_ptr<SdlVideo> video;
    SdlClock clock;
    SdlRenderer renderer;
    DialogOverlay dialogs;
    SdlEventTranslator events;
    SdlAudio audio;
    SdlDevice device;
    SdlUrlOpener urls;
};

std::unique_ptr<SdlBackend> SdlBackend::create(const BackendOptions& options, Log& log) {
    std::unique_ptr<SdlVideo> video = SdlVideo::open(log);
    if (!video) return nullptr;
    auto parts = std::make_unique<Parts>(std::move(video), options, log);
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(parts)));
}

SdlBackend::SdlBackend(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
SdlBackend::~SdlBackend() = default;

Services SdlBackend::services(SettingsFile& ini, RandomSource& random, Log& log) {
    Parts& p = *parts_;
    return Services{p.clock, p.audio, p.renderer, p.renderer, p.urls,
                    p.dialogs, p.device, ini, random, log};
}

Renderer& SdlBackend::renderer() { return parts_->renderer; }
Display& SdlBackend::display() { return parts_->renderer; }
SdlRenderer& SdlBackend::sdlRenderer() { return parts_->renderer; }
SdlAudio& SdlBackend::audio() { return parts_->audio; }
DialogOverlay& SdlBackend::dialogs() { return parts_->dialogs; }
SdlDevice& SdlBackend::device() { return parts_->device; }
SdlEventTranslator& SdlBackend::events() { return parts_->events; }

void SdlBackend::run(Runtime& runtime, std::uint64_t frameLimit) {
    auto toRuntime = [&runtime](const InputEvent& event) {
        if (event.kind == InputEvent::Kind::Quit) {
            runtime.endApp();
        } else {
            runtime.pushInput(event);
        }
    };
    const std::uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    FramePacer pacer(ticksPerSecond, Runtime::kFramesPerSecond, SDL_GetPerformanceCounter());
    for (std::uint64_t frames = 0; frameLimit == 0 || frames < frameLimit; ++frames) {
        parts_->events.pumpAll(toRuntime);
        if (runtime.ended()) break;
        runtime.frame();
        if (runtime.ended()) break;
        // A sleep, never a wait on the window, so a hidden or minimized
        // window keeps the timer and its sounds running.
        std::uint64_t wait = pacer.ticksToWait(SDL_GetPerformanceCounter());
        std::this_thread::sleep_for(std::chrono::nanoseconds(
            static_cast<std::int64_t>(static_cast<double>(wait) * 1e9 / ticksPerSecond)));
    }
}

}  // namespace vantora::platform
