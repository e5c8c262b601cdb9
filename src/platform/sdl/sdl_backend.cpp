#include "platform/sdl/sdl_backend.hpp"

#include <functional>

#include "engine/draw_list.hpp"
#include "engine/frame_call.hpp"
#include "engine/runtime.hpp"
#include "engine/settings_file.hpp"
#include "platform/posix/desktop_url_opener.hpp"
#include "platform/posix/downloads_folder.hpp"
#include "platform/posix/posix_file_system.hpp"
#include "platform/programs.hpp"
#include "platform/sdl/dialog_overlay.hpp"
#include "platform/sdl/frame_pacer.hpp"
#include "platform/sdl/mpris_player.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_clock.hpp"
#include "platform/sdl/sdl_device.hpp"
#include "platform/sdl/sdl_events.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "util/log.hpp"

namespace vantora::platform {

namespace {

// How often a store of the settings that failed is tried again.
constexpr double kStoreRetryMillis = 5000;

// While it lives, the failures the log says in plain words are shown on the
// window as notices, one after another.
class ProblemsOnScreen {
public:
    ProblemsOnScreen(Log& log, DialogOverlay& dialogs) : log_(log) {
        log_.onProblem = [&dialogs](std::string_view shown) { dialogs.queueNotice(shown); };
    }
    ~ProblemsOnScreen() { log_.onProblem = nullptr; }
    ProblemsOnScreen(const ProblemsOnScreen&) = delete;
    ProblemsOnScreen& operator=(const ProblemsOnScreen&) = delete;

private:
    Log& log_;
};

}  // namespace

// In the order they are made; they go in the reverse order, SDL itself last.
struct SdlBackend::Parts {
    Parts(std::unique_ptr<SdlVideo> openedVideo, const BackendOptions& options, Log& log)
        : video(std::move(openedVideo)),
          renderer(video->renderer(), options.assets, log),
          frames(renderer),
          dialogs(renderer),
          problems(log, dialogs),
          events(video->window(), renderer, dialogs),
          audio(options.assets.sounds, options.mute ? AudioOutput::Muted : AudioOutput::Device,
                log),
          urls(posixPrograms(), log),
          log(log) {
        renderer.setOverlay(&dialogs);
        frames.onFrameView = [this](const View& view) {
            renderer.setView(view);
            dialogs.tick(clock.nowMillis());
        };
        dialogs.onChange = [this] { frames.invalidate(); };
        events.onRepaint = [this] { frames.invalidate(); };
        // A matter of the window, so the app never sees F11; the change of
        // size that follows reaches it as a Resize.
        events.onToggleFullscreen = [this, &log] {
            video->setFullscreen(!video->fullscreen(), log);
        };
    }

    std::unique_ptr<SdlVideo> video;
    SdlClock hostClock;
    // What the app reads: the host clock's reading at the start of the frame.
    FrameClock clock;
    SdlRenderer renderer;
    // The app draws through this, so a frame the same as the last one drawn
    // costs no drawing and no present.
    DrawList frames;
    DialogOverlay dialogs;
    ProblemsOnScreen problems;
    SdlEventTranslator events;
    SdlAudio audio;
    SdlDevice device;
    DesktopUrlOpener urls;
    // The desktop's media controls (nothing without a session bus).
    MprisPlayer media{VANTORA_DESKTOP_ENTRY};
    // Exports go into the user's Downloads folder.
    DownloadsFolder files{posixFileSystem()};
    Log& log;
    SettingsFile* ini = nullptr;  // the app's, once services() has been asked for
    double lastStoreTry = 0;
    std::optional<std::chrono::steady_clock::time_point> programStart;  // until run()
};

std::unique_ptr<SdlBackend> SdlBackend::create(const BackendOptions& options, Log& log) {
    std::unique_ptr<SdlVideo> video = SdlVideo::open(options.window, log);
    if (!video) return nullptr;
    auto parts = std::make_unique<Parts>(std::move(video), options, log);
    parts->programStart = options.programStart;
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(parts)));
}

SdlBackend::SdlBackend(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
SdlBackend::~SdlBackend() = default;

Services SdlBackend::services(SettingsFile& ini, RandomSource& random, Log& log) {
    Parts& p = *parts_;
    p.ini = &ini;
    return Services{p.clock,  p.audio, p.frames, p.renderer, p.urls,  p.dialogs,
                    p.device, ini,     random,   log,        p.media, p.files};
}

Renderer& SdlBackend::renderer() { return parts_->frames; }
Display& SdlBackend::display() { return parts_->renderer; }
SdlRenderer& SdlBackend::sdlRenderer() { return parts_->renderer; }
DrawList& SdlBackend::drawList() { return parts_->frames; }
SdlAudio& SdlBackend::audio() { return parts_->audio; }
DialogOverlay& SdlBackend::dialogs() { return parts_->dialogs; }
SdlEventTranslator& SdlBackend::events() { return parts_->events; }
SdlVideo& SdlBackend::video() { return *parts_->video; }

bool SdlBackend::step(Runtime& runtime) {
    using Kind = InputEvent::Kind;
    auto toRuntime = [&runtime](const InputEvent& event) {
        // Closing the window is a "yes" to the exit question: the settings
        // file is already whole, so the app just ends.
        if (event.kind == Kind::Quit)
            runtime.endApp();
        else
            runtime.pushInput(event);
    };
    Parts& p = *parts_;
    p.urls.poll();
    p.events.pumpAll(toRuntime);
    p.media.pump([&toRuntime](MediaCommand command) {
        InputEvent event;
        event.kind = Kind::Media;
        event.media = command;
        toRuntime(event);
    });
    const double now = p.hostClock.nowMillis();
    if (p.ini != nullptr && p.ini->storeFailing() && now - p.lastStoreTry >= kStoreRetryMillis) {
        p.lastStoreTry = now;
        p.ini->retryStore();
    }
    return runFrame(runtime, p.clock, now);
}

namespace {

// Loading ahead starts only while this much of a frame's time is left, so
// that one more sound or picture does not make the next frame late.
constexpr double kPreloadMarginMillis = 4;

bool sameScale(const View& a, const View& b) {
    return SdlRenderer::scaleXOf(a) == SdlRenderer::scaleXOf(b) &&
           SdlRenderer::scaleYOf(a) == SdlRenderer::scaleYOf(b);
}

// The view whose scale most screens share: the pictures are rasterized
// ahead at that scale.
View commonView(Runtime& runtime) {
    View best;
    int bestCount = 0;
    for (int i = 0; i < runtime.screenCount(); ++i) {
        int count = 0;
        for (int j = 0; j < runtime.screenCount(); ++j)
            count += sameScale(runtime.view(i), runtime.view(j));
        if (count > bestCount) best = runtime.view(i), bestCount = count;
    }
    return best;
}

}  // namespace

bool SdlBackend::preloadOne(Runtime& runtime) {
    Parts& p = *parts_;
    return p.audio.loadNext() || p.renderer.prepareNextPicture(commonView(runtime));
}

PreloadState SdlBackend::preloadState(Runtime& runtime) {
    Parts& p = *parts_;
    return {p.audio.loadedCount(), p.audio.soundCount(),
            p.renderer.picturesReady(commonView(runtime))};
}

std::string SdlBackend::rendererName() const { return parts_->video->rendererName(); }

// The pacer's base: now, or, the first time after a programStart, the
// moment the program started, on the performance counter.
std::uint64_t SdlBackend::frameBase(std::uint64_t ticksPerSecond) {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (!parts_->programStart) return now;
    const std::chrono::duration<double> since =
        std::chrono::steady_clock::now() - *parts_->programStart;
    parts_->programStart.reset();
    const auto ticks =
        static_cast<std::uint64_t>(since.count() * static_cast<double>(ticksPerSecond));
    return ticks < now ? now - ticks : now;
}

// A sleep, never a wait on the window, so a hidden or minimized window keeps
// the timer and its sounds running; the renderer does not wait for the
// display's refresh either (sdl_window.cpp). The time before the sleep that
// a frame leaves over decodes the sounds and rasterizes the pictures ahead
// of their first use, one at a time; the start-up screen's frames have
// nearly all of theirs to spare. The frames owed since the program started
// (the time the window took to open) run first, one after another.
void SdlBackend::run(Runtime& runtime, std::uint64_t frameLimit,
                     const std::function<void()>& afterFrame) {
    const std::uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    const auto margin = static_cast<std::uint64_t>(kPreloadMarginMillis *
                                                   static_cast<double>(ticksPerSecond) / 1000);
    FramePacer pacer(ticksPerSecond, Runtime::kFramesPerSecond, frameBase(ticksPerSecond));
    std::uint64_t owed = pacer.overdue(SDL_GetPerformanceCounter());
    for (std::uint64_t frames = 0; frameLimit == 0 || frames < frameLimit; ++frames) {
        if (!step(runtime)) break;
        if (afterFrame) afterFrame();
        if (owed > 0) {
            --owed;
            continue;
        }
        std::uint64_t now = SDL_GetPerformanceCounter();
        const std::uint64_t deadline = now + pacer.ticksToWait(now);
        while (now + margin < deadline && preloadOne(runtime)) now = SDL_GetPerformanceCounter();
        if (now < deadline) pacer.sleep(deadline - now);
    }
}

}  // namespace vantora::platform
