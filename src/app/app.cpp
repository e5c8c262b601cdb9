/*
 * Builds the state, the history log and the context that joins them to the runtime and services,
 * then sets up the screens and enters the first one. The runtime's hooks hold bare pointers to the
 * context and the state, so the app must outlive their use.
 */
#include "app/app.hpp"

#include "app/media_remote.hpp"
#include "app/screens.hpp"
#include "app/sound_table.hpp"
#include "base/app_state.hpp"
#include "base/context.hpp"
#include "base/screen_id.hpp"
#include "base/timer_state.hpp"
#include "base/view_scaling.hpp"
#include "engine/settings_file.hpp"
#include "history/history_log.hpp"
#include "shell/auto_start.hpp"
#include "shell/back_button.hpp"
#include "shell/build_settings.hpp"

namespace vantora {

App::App(platform::Runtime& runtime, platform::Services& services)
    : state_(std::make_unique<AppState>()),
      history_(std::make_unique<HistoryLog>(services.ini.directory(), services.ini.fileSystem(),
                                            services.log)),
      context_(std::make_unique<Context>(Context{
          *state_, runtime, services, soundTable(), voiceSounds(), {kWebsiteHost, kPackageId}})) {
    // The context only borrows the log, which history_ owns.
    context_->history = history_.get();
}

// Defaulted here because the header only declares the types that the unique_ptrs must delete.
App::~App() = default;

void App::start() {
    registerScreens(*context_);
    // A window that changes shape is fitted again at once.
    context_->rt.onDisplayResized = [ctx = context_.get()] { refitView(*ctx); };
    // Only a running timer makes time matter: the rest waits for input.
    context_->rt.appStandsStill = [st = state_.get()] { return !timerRunning(*st); };
    // Created before the first screen is entered, so both are there from the start.
    context_->rt.createPersistent<objBackButtonControl>(*context_);
    context_->rt.createPersistent<objMediaRemote>(*context_);
    context_->rt.start(screenIndex(ScreenId::rmInitial));
}

void App::pressStartWhenShown() { context_->rt.createPersistent<objAutoStart>(*context_); }

AppState& App::state() { return *state_; }
Context& App::context() { return *context_; }

}  // namespace vantora
