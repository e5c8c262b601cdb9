// The real program, run as a user runs it (no shell in between), on SDL's
// dummy drivers: it starts, runs its frames, writes its settings file
// safely, and turns a command line it cannot use away before touching anything.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "sdl/sdl_test_support.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace sdltest = vantora::sdltest;

constexpr auto kTimeLimit = std::chrono::seconds(30);

struct Outcome {
    int status = -1;  // the exit status; −1 when it did not exit by itself
    bool timedOut = false;
    std::string out;
    std::string err;
};

// Waits for `child` until the time limit, then kills it.
int waitOrKill(pid_t child, bool& timedOut) {
    auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    int wstatus = 0;
    while (waitpid(child, &wstatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            timedOut = true;
            kill(child, SIGKILL);
            waitpid(child, &wstatus, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
}

Outcome runProgram(const std::string& program, const std::vector<std::string>& args) {
    sdltest::useDummyDrivers();
    sdltest::TempDir capture;
    const std::string outFile = (capture.path() / "out").string();
    const std::string errFile = (capture.path() / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT, 0644);

    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    Outcome run;
    pid_t child = 0;
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << strerror(spawned);
        return run;
    }
    run.status = waitOrKill(child, run.timedOut);
    run.out = sdltest::readFile(outFile);
    run.err = sdltest::readFile(errFile);
    return run;
}

Outcome runApp(const std::vector<std::string>& args) { return runProgram(VANTORA_APP_BINARY, args); }

bool isEmptyDirectory(const fs::path& dir) { return fs::is_empty(dir); }

TEST(AppBinary, RunsItsFramesAndLeavesAWholeSettingsFile) {
    sdltest::TempDir settings;
    Outcome run = runApp({"--settings-dir", settings.path().string(), "--frames", "90"});
    ASSERT_FALSE(run.timedOut) << "still running after " << kTimeLimit.count() << " s";
    EXPECT_EQ(run.status, 0) << run.err;
    const fs::path ini = settings.path() / "vnt.ini";
    ASSERT_TRUE(fs::exists(ini)) << run.err;
    const std::string text = sdltest::readFile(ini);
    EXPECT_NE(text.find("[firstuse]"), std::string::npos) << text;
    EXPECT_NE(text.find("[stats]"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(settings.path() / "vnt.ini.tmp"));
}

TEST(AppBinary, VersionNamesTheProgram) {
    Outcome run = runApp({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Vantora Workout Timer 0."), std::string::npos) << run.out;
}

TEST(AppBinary, HelpListsTheOptions) {
    Outcome run = runApp({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--settings-dir", "--frames", "--mute", "--version"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

struct BadCommandLine {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const BadCommandLine& item, std::ostream* out) { *out << item.name; }

class AppBinaryRefuses : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(AppBinaryRefuses, WithStatusTwoAndWritesNothing) {
    sdltest::TempDir settings;
    std::vector<std::string> args{"--settings-dir", settings.path().string()};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    Outcome run = runApp(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(isEmptyDirectory(settings.path()));
    // One line saying what is wrong, then how to use the program.
    EXPECT_NE(run.err.find("vantora-workout-timer: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("\n\nA round timer"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Usage:"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, AppBinaryRefuses,
    ::testing::Values(BadCommandLine{"UnknownOption", {"--bogus"}},
                      BadCommandLine{"FramesNotANumber", {"--frames", "abc"}},
                      BadCommandLine{"FramesNegative", {"--frames", "-5"}},
                      BadCommandLine{"FramesNegativeJoined", {"--frames=-5"}},
                      BadCommandLine{"FramesZero", {"--frames", "0"}},
                      BadCommandLine{"FramesWithoutValue", {"--frames"}},
                      BadCommandLine{"StrayArgument", {"extra"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy of the program in a folder without assets.
TEST(AppBinary, WithoutItsAssetsSaysWhereItLookedAndStops) {
    sdltest::TempDir lonely;
    const fs::path copy = lonely.path() / "vantora-workout-timer";
    fs::copy_file(VANTORA_APP_BINARY, copy);
    sdltest::TempDir settings;
    Outcome run = runProgram(copy.string(), {"--settings-dir", settings.path().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find((lonely.path() / "assets").string()), std::string::npos) << run.err;
    EXPECT_TRUE(isEmptyDirectory(settings.path()));
}

}  // namespace
