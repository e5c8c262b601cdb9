// The command line of Vantora Workout Timer: reads the options, builds the
// SDL backend and the services, and runs the app until it ends.
#include <CLI/CLI.hpp>

#include <algorithm>

#include <chrono>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/screen_id.hpp"
#include "util/log.hpp"
#include "util/random.hpp"
#include "engine/runtime.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_message_box.hpp"
#include "platform/sdl/sdl_paths.hpp"
#include "platform/sdl/window_size.hpp"
#include "engine/settings_file.hpp"
#include "platform/posix/posix_file_system.hpp"
#include "app/app.hpp"
#include "shell/key_help.hpp"
#include "storage/settings_keys.hpp"

namespace {

using namespace vantora;

constexpr const char* kProgramName = "vantora-workout-timer";
constexpr int kUsageError = 2;

struct Options {
    std::string settingsDirectory;  // empty: the system's folder for the app
    std::uint64_t frames = 0;       // 0: run until the app ends
    bool mute = false;
    bool start = false;  // press the start control once the main screen shows
    bool reportStartup = false;  // say when the main screen's first frame was shown
    platform::WindowOptions window;
    std::chrono::steady_clock::time_point began;  // when main() began
};

// The keys, for the end of --help (the README lists the same).
// The keys of the help screen's table, one a line.
std::string keysFooter() {
    std::string text = "Keys:\n";
    for (const KeyHelp& k : keyHelp()) {
        std::string keys(k.keys);
        keys.resize(std::max<std::size_t>(keys.size() + 2, 20), ' ');
        text.append("  ").append(keys).append(k.meaning).append("\n");
    }
    return text + "Closing the window ends the app; everything is already stored.";
}

// A count of frames is a whole number above 0 written in digits only (the
// number parser alone would take "+5" or " 5").
CLI::Validator framesValidator() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            bool digits = !text.empty() && text.size() <= 15 &&
                          text.find_first_not_of("0123456789") == std::string::npos;
            if (!digits || text.find_first_not_of('0') == std::string::npos) {
                return "\"" + text + "\" is not a whole number of frames above 0";
            }
            return {};
        },
        "N>0");
}

// The window's size as WIDTHxHEIGHT (window_size.hpp has the rules).
CLI::Validator windowSizeValidator() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (platform::parseWindowSize(text)) return {};
            return "\"" + text + "\" is not WIDTHxHEIGHT with each side from " +
                   std::to_string(platform::kMinWindowSide) + " to " +
                   std::to_string(platform::kMaxWindowSide);
        },
        "");
}

// CLI11's messages are one line; this keeps it so for any that is not.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// The options, or the exit status when the program ends here (after --help,
// --version, or a command line it does not understand).
std::optional<int> parseCommandLine(int argc, char** argv, Options& options) {
    CLI::App cli("A round timer for boxing training that calls out punches and drills.",
                 kProgramName);
    cli.set_version_flag("--version", std::string("Vantora Workout Timer ") + VANTORA_VERSION);
    cli.add_option("--settings-dir", options.settingsDirectory,
                   "Folder of the settings file (default: the system's folder for the app)");
    cli.add_option("--frames", options.frames, "End after this many frames")
        ->check(framesValidator());
    cli.add_flag("--mute", options.mute, "Open no audio device");
    cli.add_flag("--start", options.start,
                 "Press the start control as soon as the main screen shows (scripted runs)");
    // Hidden (no group): for the start-up measurement of bench/process.
    cli.add_flag("--report-startup", options.reportStartup,
                 "Print when the first frame of the main screen was shown")
        ->group("");
    cli.add_flag("--fullscreen", options.window.fullscreen,
                 "Start filling the screen (F11 toggles it)");
    std::string windowSize;
    cli.add_option("--window", windowSize, "Open the window at this size in pixels, e.g. 540x960")
        ->check(windowSizeValidator())
        ->type_name("WIDTHxHEIGHT");
    cli.footer(keysFooter());
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return cli.exit(version);
    } catch (const CLI::ParseError& error) {
        std::cerr << kProgramName << ": " << oneLine(error.what()) << "\n\n" << cli.help();
        return kUsageError;
    }
    if (!windowSize.empty()) options.window.size = platform::parseWindowSize(windowSize);
    return std::nullopt;
}

double millis(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// --report-startup: one line on stdout once the main screen's first frame is
// shown, with the time since main() began, the reading of the monotonic
// clock (a driver that started the process subtracts its own reading, which
// also counts the loading of the program before main()), and whether every
// sound was decoded and every picture rasterized by then, and the renderer
// SDL chose.
std::function<void()> startupReporter(const Options& options, platform::SdlBackend& backend,
                                      platform::Runtime& runtime) {
    if (!options.reportStartup) return {};
    return [&options, &backend, &runtime, entered = false, reported = false]() mutable {
        if (reported) return;
        if (entered) {
            const auto now = std::chrono::steady_clock::now();
            const platform::PreloadState loaded = backend.preloadState(runtime);
            std::cout << std::fixed << std::setprecision(1) << "startup: first frame of "
                      << screenName(ScreenId::rmMain) << " shown " << millis(now - options.began)
                      << " ms after main() began (monotonic clock "
                      << millis(now.time_since_epoch()) << " ms); sounds decoded "
                      << loaded.soundsDecoded << "/" << loaded.sounds << ", pictures "
                      << (loaded.picturesReady ? "ready" : "not ready") << "; renderer "
                      << backend.rendererName() << std::endl;
            reported = true;
        }
        // The screen changes after a frame, so the next frame is its first.
        entered = runtime.currentScreen() == screenIndex(ScreenId::rmMain);
    };
}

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

// A second copy on the same settings folder ends before it opens a window;
// the first keeps the folder.
bool ownsSettingsFolder(platform::SettingsFile& ini, const std::string& directory,
                        platform::Log& log) {
    if (ini.lockDirectory(kLockFileName) != platform::SettingsFile::Lock::HeldElsewhere)
        return true;
    sayEnding(log, {"Vantora Workout Timer is already running", "with the settings in " + directory + ".",
                    "This copy ends, so that the two do not", "write over each other's settings."});
    return false;
}

int runApp(const Options& options, platform::Log& log) {
    std::optional<platform::AssetPaths> assets = platform::findAssetsOfThisProgram(log);
    if (!assets) return 1;
    std::string whyNone;
    std::string directory = options.settingsDirectory.empty()
                                ? platform::defaultSettingsDirectory(&whyNone)
                                : options.settingsDirectory;
    if (directory.empty()) {
        sayEnding(log, {"Vantora Workout Timer has no folder for its settings:", whyNone + ".",
                        "Name one with --settings-dir."});
        return 1;
    }
    platform::SettingsFile ini(directory, platform::posixFileSystem(), log);
    if (!ownsSettingsFolder(ini, directory, log)) return 1;
    auto backend =
        platform::SdlBackend::create({*assets, options.mute, options.window, options.began}, log);
    if (!backend) return 1;

    platform::RandomSource random;
    random.seed(platform::freshSeed());
    platform::Services services = backend->services(ini, random, log);
    platform::Runtime runtime(backend->renderer(), backend->display());
    App app(runtime, services);
    try {
        app.start();
    } catch (const std::logic_error& e) {
        log.write(platform::LogLevel::Error,
                  std::string("the screens cannot be built: ") + e.what());
        return 1;
    }
    if (options.start) app.pressStartWhenShown();
    backend->run(runtime, options.frames, startupReporter(options, *backend, runtime));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    options.began = std::chrono::steady_clock::now();
    if (std::optional<int> status = parseCommandLine(argc, argv, options)) return *status;
    vantora::platform::Log log;
    return runApp(options, log);
}
