/*
 * Puts together what a run of the app needs. AppHost makes the log and seeds the random source on
 * construction, takes the settings file later through openSettings(), and start() returns a
 * HostedApp whose app has already started.
 */
#include "host/app_host.hpp"

#include <stdexcept>
#include <utility>

namespace vantora::host {

// app_ is built from runtime_ and the member services_, so both must stay declared before it in
// the class.
HostedApp::HostedApp(const platform::Services& services, platform::Renderer& renderer,
                     platform::Display& display)
    : services_(services), runtime_(renderer, display), app_(runtime_, services_) {}

std::optional<ScreenId> HostedApp::shownScreen() const {
    return screenAt(runtime_.currentScreen());
}

namespace {

platform::Log logOn(std::ostream* out) {
    return out != nullptr ? platform::Log(*out) : platform::Log();
}

}  // namespace

AppHost::AppHost() : AppHost(Options{}) {}

AppHost::AppHost(const Options& options) : log_(logOn(options.logTo)) {
    // A given seed of 0 is used as it is, because the test is on the optional and not on the
    // number.
    random_.seed(options.seed ? *options.seed : platform::freshSeed());
}

platform::SettingsFile& AppHost::openSettings(std::string directory, platform::FileSystem& files) {
    if (settings_) throw std::logic_error("the settings file is already open");
    return settings_.emplace(std::move(directory), files, log_);
}

platform::SettingsFile& AppHost::settings() {
    if (!settings_) throw std::logic_error("the settings file is not open yet");
    return *settings_;
}

std::unique_ptr<HostedApp> AppHost::start(const platform::Services& services,
                                          platform::Renderer& renderer,
                                          platform::Display& display) {
    auto hosted = std::make_unique<HostedApp>(services, renderer, display);
    try {
        // Only std::logic_error becomes a null result; other exceptions go on to the caller.
        hosted->app().start();
    } catch (const std::logic_error& e) {
        log_.write(platform::LogLevel::Error,
                   std::string("the screens cannot be built: ") + e.what());
        return nullptr;
    }
    return hosted;
}

}  // namespace vantora::host
