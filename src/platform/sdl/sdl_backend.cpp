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
          urls(log),
          log(log) {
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
    Log& log;
};

std::unique_ptr<SdlBackend> SdlBackend::create(const BackendOptions& options, Log& log) {
    std::unique_ptr<SdlVideo> video = SdlVideo::open(options.window, log);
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
SdlVideo& SdlBackend::video() { return *parts_->video; }

bool SdlBackend::step(Runtime& runtime) {
    using Kind = InputEvent::Kind;
    auto toRuntime = [this, &runtime](const InputEvent& event) {
        const bool f11 = (event.kind == Kind::KeyDown || event.kind == Kind::KeyUp) &&
                         event.key == Key::F11;
        if (event.kind == Kind::Quit) {
            // Closing the window is a "yes" to the exit question: the
            // settings file is already whole, so the app just ends.
            runtime.endApp();
        } else if (!f11) {
            runtime.pushInput(event);
        } else if (event.kind == Kind::KeyDown) {
            // The change of size that follows reaches the app as a Resize.
            SdlVideo& video = *parts_->video;
            video.setFullscreen(!video.fullscreen(), parts_->log);
        }
    };
    parts_->events.pumpAll(toRuntime);
    if (runtime.ended()) return false;
    runtime.frame();
    return !runtime.ended();
}

// A sleep, never a wait on the window, so a hidden or minimized window keeps
// the timer and its sounds running; the renderer does not wait for the
// display's refresh either (sdl_window.cpp).
void SdlBackend::run(Runtime& runtime, std::uint64_t frameLimit) {
    const std::uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    FramePacer pacer(ticksPerSecond, Runtime::kFramesPerSecond, SDL_GetPerformanceCounter());
    for (std::uint64_t frames = 0; frameLimit == 0 || frames < frameLimit; ++frames) {
        if (!step(runtime)) break;
        std::uint64_t wait = pacer.ticksToWait(SDL_GetPerformanceCounter());
        std::this_thread::sleep_for(std::chrono::nanoseconds(
            static_cast<std::int64_t>(static_cast<double>(wait) * 1e9 / ticksPerSecond)));
    }
}

}  // namespace vantora::platform
