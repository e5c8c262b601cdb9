/*
 * Turns argv into a DesktopOptions with CLI11 and decides whether the program goes on.
 * parseCommandLine() declares the options, binding the plain ones straight to fields of the
 * struct, then parses, then makes the check that no single option can make alone. The validators
 * judge the raw text and return an empty string to accept it, or the words of the refusal. Help
 * and version end with the status CLI11 gives, a usage error with 2, and std::nullopt lets the
 * program run on.
 */
#include "host/command_line.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "shell/key_help.hpp"

namespace vantora::host {

namespace {

constexpr const char* kProgramName = "vantora-workout-timer";
constexpr int kUsageError = 2;

// The keys of the help screen's table, one a line, for the end of --help
// (the README lists the same).
std::string keysFooter() {
    std::string text = "Keys:\n";
    for (const KeyHelp& k : keyHelp()) {
        std::string keys(k.keys);
        // Pads the keys to 20 columns but keeps at least two spaces before the meaning: 5
        // characters are filled up to 20, 19 characters to 21.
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
            // Fifteen digits reach at most 999999999999999, which fits the 64-bit frame count.
            bool digits = !text.empty() && text.size() <= 15 &&
                          text.find_first_not_of("0123456789") == std::string::npos;
            // Text of zeros only, such as "000", is refused because a frame count of 0 stands for
            // running until the app ends.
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
            // Only tests the text; the size is parsed again into the options once the command line
            // has been accepted.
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

}  // namespace

std::optional<int> parseCommandLine(int argc, char** argv, DesktopOptions& options) {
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
    struct DataOption {
        const char* name;
        DataCommand::Kind kind;
        const char* help;
    };
    static constexpr DataOption kDataOptions[] = {
        {"--export-history", DataCommand::Kind::ExportHistory,
         "Write the training log to FILE (CSV) and end"},
        {"--import-history", DataCommand::Kind::ImportHistory,
         "Add the workouts of the log FILE that the training log lacks, and end"},
        {"--export-settings", DataCommand::Kind::ExportSettings,
         "Write the settings file to FILE and end"},
        {"--import-settings", DataCommand::Kind::ImportSettings,
         "Replace the settings with the settings file FILE (when it is whole) and end"},
    };
    std::vector<CLI::Option*> dataOptions;
    for (const DataOption& d : kDataOptions) {
        // The callback runs during the parse, after this loop has ended, so it copies the kind and
        // holds no reference to d. The option pointers are kept to count later which ones were
        // given.
        dataOptions.push_back(cli.add_option_function<std::string>(
                                     d.name,
                                     [&options, kind = d.kind](const std::string& file) {
                                         options.data = {kind, file};
                                     },
                                     d.help)
                                  ->type_name("FILE"));
    }
    cli.footer(keysFooter());
    // Help and version requests arrive as exceptions derived from ParseError, so their handlers
    // must come before the general one, or --help would end as a usage error.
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
    // These options all write the same options.data, so a second one would replace the first.
    // Options are counted, not files: "--export-history a --import-settings b" gives 2 and is
    // refused.
    const auto given = std::count_if(dataOptions.begin(), dataOptions.end(),
                                     [](const CLI::Option* o) { return o->count() > 0; });
    if (given > 1) {
        std::cerr << kProgramName
                  << ": one of --export-history, --import-history, --export-settings and "
                     "--import-settings at a time\n";
        return kUsageError;
    }
    if (!windowSize.empty()) options.window.size = platform::parseWindowSize(windowSize);
    return std::nullopt;
}

}  // namespace vantora::host
