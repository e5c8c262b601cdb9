// The desktop program's command line: its options, and what it says for
// --help, --version and a command line it does not understand.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "host/data_commands.hpp"
#include "platform/sdl/window_size.hpp"

namespace vantora::host {

struct DesktopOptions {
    std::string settingsDirectory;  // empty: the system's folder for the app
    std::uint64_t frames = 0;       // 0: run until the app ends
    bool mute = false;
    bool start = false;          // press the start control once the main screen shows
    bool reportStartup = false;  // say when the main screen's first frame was shown
    platform::WindowOptions window;
    DataCommand data;  // a command on the app's data, run without a window
    std::chrono::steady_clock::time_point began;  // when main() began
};

// The options, or the exit status when the program ends here (after --help,
// --version, or a command line it does not understand).
std::optional<int> parseCommandLine(int argc, char** argv, DesktopOptions& options);

}  // namespace vantora::host
