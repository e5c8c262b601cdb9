// Vantora Workout Timer on the desktop: reads the command line, takes the
// settings folder, opens the SDL backend's window and runs the app on it
// until it ends.
#include <chrono>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "host/app_host.hpp"
#include "host/command_line.hpp"
#include "host/startup_report.hpp"
#include "platform/posix/posix_file_system.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_message_box.hpp"
#include "platform/sdl/sdl_paths.hpp"
#include "storage/settings_keys.hpp"

namespace {

using namespace vantora;

// Says why the app ends before it opens a window: on stderr (one line) and
// in a message box (which breaks lines only where told).
void sayEnding(platform::Log& log, std::initializer_list<std::string> lines) {
    std::string line, box;
    for (const std::string& part : lines) {
        line += (line.empty() ? "" : " ") + part;
        box += (box.empty() ? "" : "\n") + part;
    }
    log.write(platform::LogLevel::Error, line);
    platform::showErrorBox("Vantora Workout Timer", box);
}

// The settings file in the folder the command line names or the system's,
// when this copy of the app may have it: a second copy on the same folder
// ends before it opens a window, and the first keeps the folder.
bool takeSettingsFolder(host::AppHost& host, const std::string& named) {
    std::string whyNone;
    const std::string directory =
        named.empty() ? platform::defaultSettingsDirectory(&whyNone) : named;
    if (directory.empty()) {
        sayEnding(host.log(), {"Vantora Workout Timer has no folder for its settings:",
                               whyNone + ".", "Name one with --settings-dir."});
        return false;
    }
    platform::SettingsFile& ini = host.openSettings(directory, platform::posixFileSystem());
    if (ini.lockDirectory(kLockFileName) != platform::SettingsFile::Lock::HeldElsewhere)
        return true;
    sayEnding(
        host.log(),
        {"Vantora Workout Timer is already running", "with the settings in " + directory + ".",
         "This copy ends, so that the two do not", "write over each other's settings."});
    return false;
}

// A command on the app's data: on the settings folder, while no copy of the
// app runs on it.
int runData(const host::DesktopOptions& options) {
    host::AppHost host;
    if (!takeSettingsFolder(host, options.settingsDirectory)) return 1;
    return host::runDataCommand(options.data, host.settings().directory(),
                                platform::posixFileSystem(), std::cout, std::cerr);
}

int runApp(const host::DesktopOptions& options) {
    host::AppHost host;
    std::optional<platform::AssetPaths> assets = platform::findAssetsOfThisProgram(host.log());
    if (!assets || !takeSettingsFolder(host, options.settingsDirectory)) return 1;
    auto backend = platform::SdlBackend::create(
        {*assets, options.mute, options.window, options.began}, host.log());
    if (!backend) return 1;
    std::unique_ptr<host::HostedApp> hosted = host.start(*backend);
    if (!hosted) return 1;
    if (options.start) hosted->app().pressStartWhenShown();
    backend->run(hosted->runtime(), options.frames,
                 options.reportStartup ? host::startupReporter(options.began, *backend, *hosted)
                                       : std::function<void()>());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    vantora::host::DesktopOptions options;
    options.began = std::chrono::steady_clock::now();
    if (std::optional<int> status = vantora::host::parseCommandLine(argc, argv, options))
        return *status;
    if (options.data.kind != vantora::host::DataCommand::Kind::None) return runData(options);
    return runApp(options);
}
