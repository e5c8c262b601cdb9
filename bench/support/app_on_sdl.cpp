/*
 * Brings up the whole app inside the bench process and drives it frame by frame, with key events
 * pushed into SDL's queue as its input. Construction goes from backend to settings to services to
 * the hosted app, each needing the one before. A failure there or in a wait for a screen or timer
 * state is thrown as a runtime_error, so callers need no checks of their own.
 */
#include "support/app_on_sdl.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "base/app_state.hpp"
#include "base/context.hpp"
#include "platform/posix/posix_file_system.hpp"
#include "workout/round_timer.hpp"

namespace vantora::bench {

// The last argument 0 keeps a value already in the environment. This has to run before SDL starts
// its video and audio, which is when the variables are read.
void useDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

AppOnSdl::AppOnSdl() : AppOnSdl(Options{}) {}

AppOnSdl::AppOnSdl(const Options& options) {
    useDummyDrivers();
    platform::WindowOptions window;
    window.size = platform::PixelSize{kWindowWidth, kWindowHeight};
    backend_ = platform::SdlBackend::create(
        {platform::AssetPaths::under(VANTORA_ASSET_DIR), options.mute, window}, host_.log());
    if (!backend_) throw std::runtime_error("no SDL backend: " + logged_.str());
    platform::FileSystem& files = options.files ? *options.files : platform::posixFileSystem();
    platform::SettingsFile& ini = host_.openSettings(settingsDir_.path(), files);
    const platform::Services base = backend_->services(ini, host_.random(), host_.log());
    const platform::Services services = options.services ? options.services(base, *backend_) : base;
    hosted_ = host_.start(services, services.renderer, backend_->display());
    if (!hosted_) throw std::runtime_error("the app did not start: " + logged_.str());
}

// Members go in reverse order of declaration: the hosted app before the backend it draws with, and
// the log stream last, after the host that writes to it.
AppOnSdl::~AppOnSdl() = default;

AppState& AppOnSdl::state() { return hosted_->app().state(); }

void AppOnSdl::step(int frames) {
    for (int i = 0; i < frames; ++i) backend_->step(runtime());
}

void AppOnSdl::stepUntil(ScreenId screen, int frameLimit) {
    // The screen is checked before each frame, so none runs if it already shows. The check after
    // the loop also accepts a screen reached by the very last frame.
    for (int i = 0; i < frameLimit && runtime().currentScreen() != screenIndex(screen); ++i)
        step(1);
    if (runtime().currentScreen() != screenIndex(screen))
        throw std::runtime_error("the app did not reach " + std::string(screenName(screen)));
}

void AppOnSdl::run(std::uint64_t frames, const std::function<void()>& afterFrame) {
    backend_->run(runtime(), frames, afterFrame);
}

void AppOnSdl::press(SDL_Keycode key, bool down) {
    // Zeroed first, so fields not set here, such as the repeat count, are 0. The event is only
    // queued; it takes frames for the app to see it.
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

void AppOnSdl::tap(SDL_Keycode key) {
    press(key, true);
    press(key, false);
}

void AppOnSdl::startWorkout(int roundMinutes, int rounds) {
    AppState& st = state();
    // The state holds the time as single decimal digits: 25 minutes become 2 and 5, the default 10
    // becomes 1 and 0. A value above 99 would not fit the tens digit.
    st.varRoundMinuteTens = roundMinutes / 10;
    st.varRoundMinuteOnes = roundMinutes % 10;
    st.varRoundSecondTens = 0;
    st.varRoundSecondOnes = 0;
    st.varRestMinuteTens = 0;
    st.varRestMinuteOnes = 0;
    st.varRestSecondTens = 3;
    st.varRestSecondOnes = 0;
    st.varRoundQuantity = rounds;
    scrResetTimer(hosted_->app().context());
    tap(SDLK_SPACE);
    step(2);
    if (st.varRoundTimerRunning == 0) throw std::runtime_error("the workout did not start");
}

void AppOnSdl::pause() {
    press(SDLK_SPACE, true);
    // Space stays down across frames, at most 200 of them, because stopping the timer takes a held
    // key and not a tap.
    for (int i = 0; i < 200 && state().varRoundTimerRunning != 0; ++i) step(1);
    press(SDLK_SPACE, false);
    step(2);
    if (state().varRoundTimerRunning != 0) throw std::runtime_error("the workout did not pause");
}

}  // namespace vantora::bench
