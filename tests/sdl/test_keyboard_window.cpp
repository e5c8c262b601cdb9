// The real program in a real X window (Xvfb), driven by the keyboard alone
// through xdotool: Tab to Settings, Enter, Tab to the first cue's switch,
// Space turns it off, Escape goes back, Escape asks to exit and Y answers.
// The cue is off in the stored vnt.ini and the program ends with status 0.
// With VANTORA_SHOTS set, the window with the focus ring on the switch is
// kept there as keyboard-settings.xwd (xwd's own format). Skipped where
// Xvfb or xdotool is missing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "sdl/program_run.hpp"
#include "sdl/sdl_test_support.hpp"

namespace {

namespace sdltest = vantora::sdltest;

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        if (access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// An X server of its own on a free display, ended with the test.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> words{"Xvfb", "-displayfd",  "3",         "-screen",
                                       "0",    "800x1100x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        pollfd ready{fds[0], POLLIN, 0};
        char number[16] = {};
        if (pid_ != 0 && poll(&ready, 1, 10000) == 1 &&
            read(fds[0], number, sizeof number - 1) > 0) {
            const std::string read(number);
            name_ = ':';
            name_ += read.substr(0, read.find('\n'));
        }
        close(fds[0]);
    }
    ~VirtualDisplay() {
        if (pid_ == 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = 0;
    std::string name_;
};

// Runs a helper program (xdotool, xwd) to its end; its output.
std::string helper(const std::vector<std::string>& args) {
    sdltest::Outcome run = sdltest::runProgram("/usr/bin/env", args);
    return run.out;
}

void keys(const std::vector<std::string>& names) {
    std::vector<std::string> args{"xdotool", "key", "--delay", "150"};
    args.insert(args.end(), names.begin(), names.end());
    helper(args);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
}

class KeyboardWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is missing";
        if (display_.name().empty()) GTEST_SKIP() << "Xvfb did not start";
        setenv("DISPLAY", display_.name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // Under AddressSanitizer: the D-Bus library that SDL's X11 driver
        // opens keeps memory to the end; the app's own leaks are looked for
        // in its runs on the dummy driver.
        const char* asan = std::getenv("ASAN_OPTIONS");
        asanOptions_ = asan != nullptr ? asan : "";
        setenv("ASAN_OPTIONS", (asanOptions_ + ":detect_leaks=0").c_str(), 1);
    }
    void TearDown() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("ASAN_OPTIONS", asanOptions_.c_str(), 1);
    }
    std::string asanOptions_;
    VirtualDisplay display_;
};

TEST_F(KeyboardWindow, ASettingIsChangedWithTheKeyboardAloneAndStored) {
    sdltest::TempDir settings;
    sdltest::RunningProgram app(VANTORA_APP_BINARY, {"--settings-dir", settings.path().string(),
                                                     "--mute", "--window", "540x960"});
    std::string window;
    ASSERT_TRUE(sdltest::waitUntil([&] {
        window = helper({"xdotool", "search", "--name", "Vantora Workout Timer"});
        return !window.empty();
    })) << "no window";
    window = window.substr(0, window.find('\n'));
    helper({"xdotool", "windowfocus", "--sync", window});
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));  // the start-up screen

    // The main screen's controls before Settings: the workout, the four
    // fields, Start, Reset and the menu bar's first button.
    keys(std::vector<std::string>(9, "Tab"));
    keys({"Return"});
    keys({"Tab"});
    keys({"space"});
    if (const char* shots = std::getenv("VANTORA_SHOTS"))
        helper({"xwd", "-root", "-silent", "-display", display_.name(), "-out",
                std::string(shots) + "/keyboard-settings.xwd"});
    keys({"Escape"});
    keys({"Escape"});
    keys({"y"});
    sdltest::Outcome run = app.finish();
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string ini = sdltest::readFile(settings.path() / "vnt.ini");
    EXPECT_NE(ini.find("[startofround]\nStartOfRoundToggle=0\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("EndOfRoundToggle=1"), std::string::npos) << ini;
}

}  // namespace
