#include "platform/web/web_backend.hpp"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <set>
#include <string>
#include <vector>

#include "engine/access_mirror.hpp"
#include "engine/ahead_files.hpp"
#include "engine/dialog_overlay.hpp"
#include "engine/draw_list.hpp"
#include "engine/frame_call.hpp"
#include "engine/frame_clock.hpp"
#include "engine/runtime.hpp"
#include "engine/settings_file.hpp"
#include "engine/web_pacer.hpp"
#include "platform/web/web_ahead_run.hpp"
#include "platform/web/web_audio.hpp"
#include "platform/web/web_calls.hpp"
#include "platform/web/web_canvas.hpp"
#include "platform/web/web_device.hpp"
#include "platform/web/web_keys.hpp"
#include "platform/web/web_media.hpp"
#include "platform/web/web_storage.hpp"
#include "platform/web/web_user_files.hpp"
#include "util/log.hpp"

namespace vantora::platform {
namespace {

// Sounds are decoded ahead while this much of a host call's time has not gone.
constexpr double kPreloadUntilMillis = 8;
// The timer that runs the frames while the page is hidden; browsers slow it.
// It runs while the page is shown too, and runs the frames when no animation
// frame has come for kStalledMillis: a browser may stop a page's animation
// frames some time before it says that the page is hidden (or, headless,
// never say it), and the sounds due meanwhile must not wait for it.
constexpr double kHiddenTickMillis = 1000.0 / 60;
constexpr double kStalledMillis = 50;
// A page shown whose animation frames stood still this long runs ahead as a
// hidden one does (a frame that is only slow does not).
constexpr double kStoodStillMillis = 250;

// A key of the page, as its KeyboardEvent tells it.
struct KeyPress {
    bool down;
    std::string_view code;
    bool repeat;
    bool shift;
    bool command;  // Ctrl, Alt or Meta held
};

InputEvent eventOf(InputEvent::Kind kind) {
    InputEvent event;
    event.kind = kind;
    return event;
}

void onHiddenTick(void* data);

void publishItem(const AccessItem& item) {
    const Access& a = item.access;
    vnt_access_item(static_cast<int>(a.role), a.name.c_str(), a.value, a.min, a.max,
                    a.valueText.c_str(), a.checked ? 1 : 0, a.enabled ? 1 : 0, a.current ? 1 : 0,
                    item.focused ? 1 : 0, item.bounds.x, item.bounds.y, item.bounds.w,
                    item.bounds.h);
}

void publish(std::uint64_t generation, AccessMirror::Source source,
             const std::vector<AccessItem>& items) {
    vnt_access_begin(static_cast<double>(generation), source == AccessMirror::Source::Dialog);
    for (const AccessItem& item : items) publishItem(item);
    vnt_access_end();
}

}  // namespace

struct WebBackend::Parts {
    explicit Parts(Log& sink)
        : log(sink),
          canvas(sink),
          frames(canvas),
          dialogs(canvas),
          audio(sink, clock),
          files(storage),
          aheadRun(audio, files, device, sink),
          mirror(publish),
          // The clock's 0 is the navigation's start (performance.now()).
          pacer([this](double at, bool draw) { return frame(at, draw); }, 0) {
        if (aheadRun.usable()) pacer.runAheadWith(&aheadRun);
        pacer.skipWhen([this] { return runtime != nullptr && runtime->standsStill(); });
        canvas.setOverlay(&dialogs);
        frames.onFrameView = [this](const View& view) {
            canvas.setView(view);
            dialogs.tick(clock.nowMillis());
        };
        dialogs.onChange = [this] { frames.invalidate(); };
        // Under the settings file's own key, so that its failing stores do
        // not say it again in their words; a notice, which leaves a running
        // round and its touches alone.
        storage.onTrouble = [this](const std::string& path, std::string_view words) {
            const std::string key = SettingsFile::storeProblemKey(path);
            log.forget(key);
            log.once(LogLevel::Warning, key, words);
            notice(words);
        };
    }

    // A notice is also said to a screen reader.
    void notice(std::string_view words) {
        dialogs.notice(words);
        say(words);
    }

    // What the app says; frames run ahead of time say nothing (the real
    // frames say it when they come).
    void say(std::string_view words) {
        if (!aheadRun.ahead()) vnt_access_say(std::string(words).c_str());
    }

    // After a drawn frame: the dialog shown over the app, else the app's
    // screen, to the page's mirror when it changed.
    void mirrorScreen() {
        if (dialogs.showing())
            mirror.update(dialogs.accessList(), AccessMirror::Source::Dialog);
        else
            mirror.update(runtime->accessList(), AccessMirror::Source::App);
    }

    // A screen reader's click on, or focus of, an element of the mirror.
    void accessed(double generation, int index, bool activate) {
        const auto entry = mirror.entry(static_cast<std::uint64_t>(generation), index);
        if (!entry || runtime == nullptr) return;
        auto sink = [this](const InputEvent& e) { toRuntime(e); };
        if (entry->source == AccessMirror::Source::Dialog) {
            if (activate)
                dialogs.pressAccess(entry->index, sink);
            else
                dialogs.focusAccess(entry->index);
            return;
        }
        Control* control = runtime->accessControl(entry->index);
        if (control == nullptr) return;
        pacer.inputCame();
        if (activate)
            runtime->activate(*control);
        else
            runtime->focus(control);
    }

    // Neither a wake lock nor the page's video keeps the screen on.
    void screenMaySleep() {
        constexpr std::string_view words =
            "The screen may go dark during the workout: this browser does not let the page "
            "keep it on.";
        log.once(LogLevel::Warning, "screen", words);
        notice(words);
    }

    // While the page waits for its audio to start (a touch or key woke it),
    // the input waits too, and reaches the app once the audio runs: the
    // round that a tap starts then begins together with its sounds.
    void toRuntime(const InputEvent& event) {
        if (runtime == nullptr) return;
        if (vnt_audio_waking() > 0) {
            waitingInput.push_back(event);
            return;
        }
        passWaitingInput();
        pacer.inputCame();
        runtime->pushInput(event);
    }

    void passWaitingInput() {
        if (waitingInput.empty() || vnt_audio_waking() > 0) return;
        pacer.inputCame();
        for (const InputEvent& e : waitingInput) runtime->pushInput(e);
        waitingInput.clear();
    }

    void pointer(InputEvent::Kind kind, double x, double y) {
        InputEvent event = eventOf(kind);
        event.x = x;
        event.y = y;
        pointerEvent(event);
    }

    // The pointer's and the wheel's events: a dialog shown takes them first.
    void pointerEvent(const InputEvent& event) {
        auto sink = [this](const InputEvent& e) { toRuntime(e); };
        if (!dialogs.takePointer(event, sink)) toRuntime(event);
    }

    // The browser's back: it answers a question shown no, else it is the
    // app's back key.
    void back() {
        auto sink = [this](const InputEvent& e) { toRuntime(e); };
        if (!dialogs.showing()) {
            toRuntime(eventOf(InputEvent::Kind::Back));
            return;
        }
        dialogs.takeKey(DialogKey::No, sink);
    }

    // True when the key was the app's (the page then does nothing with it).
    // While a dialog is shown every key going down is its own. Keys held
    // with Ctrl, Alt or Meta are the browser's.
    bool key(const KeyPress& k) {
        auto sink = [this](const InputEvent& e) { toRuntime(e); };
        if (isFullscreenKeyCode(k.code)) {
            if (k.down && !k.repeat) vnt_toggle_fullscreen();
            return true;
        }
        if (k.down && k.command) return false;
        if (!k.down && keysTakenByDialog.erase(std::string(k.code)) > 0) return true;
        if (k.down && dialogs.showing()) {
            if (!k.repeat && dialogs.takeKey(dialogKeyOfCode(k.code, k.shift), sink))
                keysTakenByDialog.insert(std::string(k.code));  // its release is the dialog's too
            return true;
        }
        if (isBackKeyCode(k.code)) {
            if (k.down && !k.repeat) toRuntime(eventOf(InputEvent::Kind::Back));
            return true;
        }
        std::optional<Key> app = appKeyOfCode(k.code);
        if (!app) return false;
        if (!k.repeat) {
            InputEvent event =
                eventOf(k.down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp);
            event.key = *app;
            event.shift = k.shift;
            toRuntime(event);
        }
        return true;
    }

    // One frame of the app at `at`, on the canvas when `draw`. The first
    // frame drawn after frames that were not, or after a picture or a font
    // arrived, is drawn whole.
    bool frame(double at, bool draw) {
        canvas.setDrawing(draw);
        if (draw) {
            const bool arrived = canvas.takeArrivals();
            if (arrived || undrawn) frames.invalidate();
            undrawn = false;
        } else {
            undrawn = true;
        }
        userFiles.poll();  // a file the picker gave comes to the app as input does
        const bool runs =
            runFrame(*runtime, clock, at, draw ? Runtime::Drawing::Draw : Runtime::Drawing::Skip);
        if (draw && runs) mirrorScreen();
        return runs;
    }

    // Every call of the host: the display's size first, then the frames
    // `run` runs, then loading ahead in the time left. False once the app
    // has ended.
    template <class Run>
    bool host(double start, Run&& run) {
        if (ended) return false;
        if (canvas.fitToWindow()) {
            frames.invalidate();
            InputEvent event = eventOf(InputEvent::Kind::Resize);
            event.x = canvas.sizePixels().w;
            event.y = canvas.sizePixels().h;
            toRuntime(event);
        }
        if (!run()) {
            end();
            return false;
        }
        // The audio context is made once the first frame has been shown:
        // making it can hold the page up for tens of milliseconds, which the
        // start-up screen's frames absorb (the pacer runs the frames it held
        // up), where the main screen's first frame would show late.
        if (++hostCalls > 1) vnt_make_audio();
        vnt_load_ahead();
        while (emscripten_get_now() - start < kPreloadUntilMillis && audio.loadNext()) {
        }
        return true;
    }

    bool animationFrame(double time) {
        // A browser that still calls a hidden page's animation frames now and
        // then (Firefox): they are the hidden page's timer calls, which leave
        // what was run ahead in place.
        if (pageHidden) {
            hiddenTick();
            return !ended;
        }
        lastAnimationFrame = emscripten_get_now();
        passWaitingInput();
        return host(time, [&] { return pacer.shown(time); });
    }

    void hiddenTick() {
        const double now = emscripten_get_now();
        const double stalled = now - lastAnimationFrame;
        if (!pageHidden && stalled < kStalledMillis) return;
        passWaitingInput();
        const bool ahead = pageHidden || stalled >= kStoodStillMillis;
        host(now, [&] { return pacer.tick(now, ahead && vnt_audio_running() != 0); });
    }

    // A frozen page resumed: while hidden, its frames are run now.
    void resumed() {
        if (pageHidden) hiddenTick();
    }

    // Hidden: the timer runs the frames; shown: the animation frames again.
    void visibility(bool hidden) {
        if (ended || hidden == pageHidden) return;
        pageHidden = hidden;
        if (hidden) {
            const double now = emscripten_get_now();
            host(now, [&] { return pacer.hidden(now, vnt_audio_running() != 0); });
        }
    }

    void startTicks() {
        lastAnimationFrame = emscripten_get_now();
        tickTimer = emscripten_set_interval(onHiddenTick, kHiddenTickMillis, this);
    }

    void stopTicks() {
        if (tickTimer != 0) emscripten_clear_interval(tickTimer);
        tickTimer = 0;
    }

    // A command of the page's media session (a lock screen, a headset).
    // Hidden, the page runs its frames at once: what was run ahead of the
    // command (the sounds of a round it pauses) is taken back now, not at
    // the hidden page's next timer call.
    void mediaCommand(MediaCommand command) {
        InputEvent event = eventOf(InputEvent::Kind::Media);
        event.media = command;
        toRuntime(event);
        if (pageHidden) hiddenTick();
    }

    void end() {
        ended = true;
        stopTicks();
        vnt_leave();
    }

    Log& log;
    FrameClock clock;
    WebCanvas canvas;
    DrawList frames;
    DialogOverlay dialogs;
    WebAudio audio;
    WebStorage storage;
    AheadFiles files;  // what the settings file stores through
    WebDevice device;
    WebAheadRun aheadRun;
    AccessMirror mirror;
    WebUrlOpener urls;
    WebMediaControls media{aheadRun};
    WebUserFiles userFiles;
    WebPacer pacer;
    Runtime* runtime = nullptr;
    std::set<std::string> keysTakenByDialog;
    std::vector<InputEvent> waitingInput;  // what came while the audio started
    int hostCalls = 0;
    bool undrawn = false;  // a frame since the last drawn one was not drawn
    bool ended = false;
    long tickTimer = 0;
    bool pageHidden = false;
    double lastAnimationFrame = 0;  // emscripten_get_now() of the last one shown
};

namespace {

// The page's one backend, for the entry points the page calls.
WebBackend::Parts* thePage = nullptr;

void onHiddenTick(void* data) { static_cast<WebBackend::Parts*>(data)->hiddenTick(); }

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* /*data*/) {
    if (thePage == nullptr) return EM_FALSE;
    const KeyPress k{type == EMSCRIPTEN_EVENT_KEYDOWN, e->code, e->repeat != 0, e->shiftKey != 0,
                     e->ctrlKey != 0 || e->altKey != 0 || e->metaKey != 0};
    return thePage->key(k) ? EM_TRUE : EM_FALSE;
}

EM_BOOL onVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* e, void* /*data*/) {
    if (thePage != nullptr) thePage->visibility(e->hidden != 0);
    return EM_FALSE;
}

EM_BOOL onAnimationFrame(double time, void* /*data*/) {
    return thePage != nullptr && thePage->animationFrame(time) ? EM_TRUE : EM_FALSE;
}

}  // namespace

WebBackend::WebBackend(Log& log) {
    vnt_start();
    parts_ = std::make_unique<Parts>(log);
    thePage = parts_.get();
}

WebBackend::~WebBackend() {
    if (thePage != nullptr) thePage->stopTicks();
    thePage = nullptr;
}

Services WebBackend::services(SettingsFile& ini, RandomSource& random, Log& log) {
    Parts& p = *parts_;
    return Services{p.clock,  p.audio, p.frames, p.canvas, p.urls,  p.dialogs,
                    p.device, ini,     random,   log,      p.media, p.userFiles};
}

Renderer& WebBackend::renderer() { return parts_->frames; }
Display& WebBackend::display() { return parts_->canvas; }
FileSystem& WebBackend::storage() { return parts_->files; }

void WebBackend::run(Runtime& runtime) {
    Parts& p = *parts_;
    p.runtime = &runtime;
    runtime.onAnnounce = [&p](std::string_view words) { p.say(words); };
    vnt_listen_pointer();
    vnt_listen_back();
    WebMediaControls::listen();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    // The first frame now, not at the next display refresh.
    const double now = emscripten_get_now();
    if (!p.host(now, [&] { return p.pacer.start(now); })) return;
    emscripten_request_animation_frame_loop(onAnimationFrame, nullptr);
    p.startTicks();
    EmscriptenVisibilityChangeEvent shown;
    if (emscripten_get_visibility_status(&shown) == EMSCRIPTEN_RESULT_SUCCESS && shown.hidden)
        p.visibility(true);
}

}  // namespace vantora::platform

using vantora::platform::InputEvent;
using vantora::platform::thePage;

// The page's pointer, in canvas pixels: 0 down, 1 move, 2 up.
extern "C" EMSCRIPTEN_KEEPALIVE void vnt_pointer(int kind, double x, double y) {
    if (thePage == nullptr) return;
    constexpr InputEvent::Kind kinds[] = {
        InputEvent::Kind::PointerDown, InputEvent::Kind::PointerMove, InputEvent::Kind::PointerUp};
    if (kind >= 0 && kind < 3) thePage->pointer(kinds[kind], x, y);
}

// The wheel over the canvas, in canvas pixels and notches.
extern "C" EMSCRIPTEN_KEEPALIVE void vnt_wheel(double x, double y, double notches) {
    if (thePage == nullptr) return;
    InputEvent event;
    event.kind = InputEvent::Kind::Wheel;
    event.x = x;
    event.y = y;
    event.notches = notches;
    thePage->pointerEvent(event);
}

// The browser's back (the History API's popstate).
extern "C" EMSCRIPTEN_KEEPALIVE void vnt_back() {
    if (thePage != nullptr) thePage->back();
}

// The browser resumed a page it had frozen.
extern "C" EMSCRIPTEN_KEEPALIVE void vnt_resumed() {
    if (thePage != nullptr) thePage->resumed();
}

// Nothing the page has keeps the screen on while the app is shown.
extern "C" EMSCRIPTEN_KEEPALIVE void vnt_screen_may_sleep() {
    if (thePage != nullptr) thePage->screenMaySleep();
}

// A screen reader clicked (activate 1) or focused an element of the mirror:
// entry `index` of the list of `generation`.
extern "C" EMSCRIPTEN_KEEPALIVE void vnt_access_activate(double generation, int index) {
    if (thePage != nullptr) thePage->accessed(generation, index, true);
}

extern "C" EMSCRIPTEN_KEEPALIVE void vnt_access_focus(double generation, int index) {
    if (thePage != nullptr) thePage->accessed(generation, index, false);
}

// The page has the bytes of a sound, or has given up on them.
extern "C" EMSCRIPTEN_KEEPALIVE void vnt_sound_arrived(int index) {
    if (thePage != nullptr) thePage->audio.arrived(index);
}

// A command of the page's media session, in the order of MediaCommand.
extern "C" EMSCRIPTEN_KEEPALIVE void vnt_media_command(int command) {
    using vantora::platform::MediaCommand;
    if (thePage != nullptr && command >= 0 && command <= static_cast<int>(MediaCommand::Stop))
        thePage->mediaCommand(static_cast<MediaCommand>(command));
}
