// The real program, run as a user runs it (no shell in between), on SDL's
// dummy drivers: it starts, runs its frames, writes its settings file
// safely, ends like a closed window when told to stop, keeps a second copy
// off its settings folder, and turns a command line it cannot use away
// before touching anything.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "sdl/program_run.hpp"
#include "sdl/sdl_test_support.hpp"

namespace {

namespace fs = std::filesystem;
namespace sdltest = vantora::sdltest;
using sdltest::Outcome;

// Starts the built program as a child process and judges it from outside, by its exit status, its
// captured output and what it leaves in a settings folder made for the test. Runs that end by
// themselves go through runApp; tests that must act on a live copy hold a RunningProgram, wait for
// vnt.ini to appear and then send a signal. Two parameterized suites share CommandLine, one for
// arguments the program accepts and one for those it refuses. Status 0 stands for a normal end, 1
// for a start that failed and 2 for a refused command line.
Outcome runApp(const std::vector<std::string>& args) {
    return sdltest::runProgram(VANTORA_APP_BINARY, args);
}

// Counts entries of whatever name, so a leftover lock or temporary file fails the check too. It
// throws when the folder does not exist.
bool isEmptyDirectory(const fs::path& dir) { return fs::is_empty(dir); }

// A settings file the app wrote in full: its sections, and no temporary file
// left beside it.
void expectWholeSettingsFile(const fs::path& dir, const std::string& err) {
    const fs::path ini = dir / "vnt.ini";
    // ASSERT leaves only this helper: the calling test is marked failed but carries on after the
    // call.
    ASSERT_TRUE(fs::exists(ini)) << err;
    const std::string text = sdltest::readFile(ini);
    EXPECT_NE(text.find("[firstuse]"), std::string::npos) << text;
    EXPECT_NE(text.find("[stats]"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(dir / "vnt.ini.tmp"));
}

struct CommandLine {
    const char* name;
    std::vector<std::string> args;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CommandLine; without it a failing case would be shown as raw bytes.
void PrintTo(const CommandLine& item, std::ostream* out) { *out << item.name; }

std::string nameOf(const ::testing::TestParamInfo<CommandLine>& info) { return info.param.name; }

class AppBinaryRuns : public ::testing::TestWithParam<CommandLine> {};

TEST_P(AppBinaryRuns, ItsFramesAndLeavesAWholeSettingsFile) {
    sdltest::TempDir settings;
    // The frame count makes the program end by itself, well before finish() would kill it.
    std::vector<std::string> args{"--settings-dir", settings.path().string(), "--frames", "90"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    Outcome run = runApp(args);
    // Checked before the status, because a killed run also reports -1 and would hide the reason.
    ASSERT_FALSE(run.timedOut) << "still running after " << sdltest::kProgramTimeLimit.count()
                               << " s";
    EXPECT_EQ(run.status, 0) << run.err;
    expectWholeSettingsFile(settings.path(), run.err);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, AppBinaryRuns,
    ::testing::Values(CommandLine{"Plain", {}}, CommandLine{"Muted", {"--mute"}},
                      CommandLine{"Window", {"--window", "540x960"}},
                      CommandLine{"WindowJoined", {"--window=720x1280"}},
                      CommandLine{"SmallestWindow", {"--window", "100x100"}},
                      CommandLine{"WidestWindow", {"--window", "16384x100"}},
                      CommandLine{"Fullscreen", {"--fullscreen"}},
                      CommandLine{"FullscreenWithWindow", {"--fullscreen", "--window", "540x960"}}),
    nameOf);

// SDL turns SIGTERM and SIGINT into the same quit as closing the window, so
// this is how a test closes it: the app ends at once, status 0, its file whole.
class AppBinaryStops : public ::testing::TestWithParam<int> {};

TEST_P(AppBinaryStops, LikeAClosedWindowWithEverythingStored) {
    // Declared before the program so that it is destroyed after it: even when an ASSERT returns
    // early, the child is waited for, or killed at the time limit, before its folder is removed.
    sdltest::TempDir settings;
    sdltest::RunningProgram app(VANTORA_APP_BINARY, {"--settings-dir", settings.path().string()});
    const fs::path ini = settings.path() / "vnt.ini";
    // A signal that arrives before the program handles it would kill it outright and give status
    // -1, so the test waits for a sign that start-up has got as far as the settings.
    ASSERT_TRUE(sdltest::waitUntil([&] { return fs::exists(ini); })) << "no settings file";
    app.signal(GetParam());
    Outcome run = app.finish();
    ASSERT_FALSE(run.timedOut) << "did not end when told to";
    EXPECT_EQ(run.status, 0) << run.err;
    expectWholeSettingsFile(settings.path(), run.err);
}

INSTANTIATE_TEST_SUITE_P(Signals, AppBinaryStops, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) {
                             // GoogleTest refuses duplicate names, so a third signal in the list
                             // needs a name of its own here; as written it would become a second
                             // "Interrupt".
                             return std::string(info.param == SIGTERM ? "Term" : "Interrupt");
                         });

// The first copy keeps the folder for its whole run; the second ends before
// it opens a window and leaves the settings file as the first has it.
TEST(AppBinary, ASecondCopyOnOneFolderEndsWithStatusOneAndSaysWhy) {
    sdltest::TempDir settings;
    sdltest::RunningProgram first(VANTORA_APP_BINARY, {"--settings-dir", settings.path().string()});
    const fs::path ini = settings.path() / "vnt.ini";
    // The first copy must have the folder before the second starts, or the two would race for it.
    ASSERT_TRUE(sdltest::waitUntil([&] { return fs::exists(ini); })) << "no settings file";
    const std::string before = sdltest::readFile(ini);

    // The frame count is a backstop: a second copy that wrongly got the folder would end by itself
    // with status 0 and fail the check below, without using up the time limit.
    Outcome second = runApp({"--settings-dir", settings.path().string(), "--frames", "30"});
    ASSERT_FALSE(second.timedOut);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("error: Vantora Workout Timer is already running with the "
                              "settings in " +
                              settings.path().string()),
              std::string::npos)
        << second.err;
    EXPECT_EQ(sdltest::readFile(ini), before);

    first.signal(SIGTERM);
    Outcome run = first.finish();
    EXPECT_EQ(run.status, 0) << "the first copy ran on until told to stop: " << run.err;
    expectWholeSettingsFile(settings.path(), run.err);
}

// The system lets go of the lock of a copy that could not clean up.
TEST(AppBinary, ACopyKilledOutrightLeavesTheFolderFreeForTheNext) {
    sdltest::TempDir settings;
    sdltest::RunningProgram killed(VANTORA_APP_BINARY,
                                   {"--settings-dir", settings.path().string()});
    ASSERT_TRUE(sdltest::waitUntil([&] { return fs::exists(settings.path() / "vnt.ini"); }));
    killed.signal(SIGKILL);
    EXPECT_EQ(killed.finish().status, -1);

    Outcome next = runApp({"--settings-dir", settings.path().string(), "--frames", "30"});
    EXPECT_EQ(next.status, 0) << next.err;
    expectWholeSettingsFile(settings.path(), next.err);
}

TEST(AppBinary, VersionNamesTheProgram) {
    Outcome run = runApp({"--version"});
    EXPECT_EQ(run.status, 0);
    // Only the leading 0 of the version is fixed here, so later 0.x versions still pass.
    EXPECT_NE(run.out.find("Vantora Workout Timer 0."), std::string::npos) << run.out;
}

TEST(AppBinary, HelpListsTheOptionsAndTheKeys) {
    Outcome run = runApp({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* word :
         {"--settings-dir", "--frames", "--mute", "--version", "--fullscreen",
          "--window WIDTHxHEIGHT", "Keys:", "Space", "R ", "Escape", "Backspace", "F11", "Enter"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

class AppBinaryRefuses : public ::testing::TestWithParam<CommandLine> {};

TEST_P(AppBinaryRefuses, WithStatusTwoAndWritesNothing) {
    sdltest::TempDir settings;
    std::vector<std::string> args{"--settings-dir", settings.path().string()};
    // The case's arguments must come last: in FramesWithoutValue, --frames has to be the final
    // word, or it would take --settings-dir as its value.
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    Outcome run = runApp(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(isEmptyDirectory(settings.path()));
    // One line saying what is wrong, then a blank line and how to use the
    // program.
    EXPECT_EQ(run.err.rfind("vantora-workout-timer: ", 0), 0u) << run.err;
    // The first newline must be the one that opens the blank line. A message of two lines would
    // have an earlier newline, and the two positions would differ.
    EXPECT_EQ(run.err.find('\n'), run.err.find("\n\nA round timer")) << run.err;
    EXPECT_NE(run.err.find("Usage:"), std::string::npos) << run.err;
}

// WindowBeyondInt is 2^32 + 540, which cut to 32 bits would be 540, an accepted width, so it
// catches a parser that wraps. Both sizes in WindowTwice are good by themselves; the repetition is
// what gets refused.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, AppBinaryRefuses,
    ::testing::Values(CommandLine{"UnknownOption", {"--bogus"}},
                      CommandLine{"FramesNotANumber", {"--frames", "abc"}},
                      CommandLine{"FramesNegative", {"--frames", "-5"}},
                      CommandLine{"FramesNegativeJoined", {"--frames=-5"}},
                      CommandLine{"FramesZero", {"--frames", "0"}},
                      CommandLine{"FramesWithoutValue", {"--frames"}},
                      CommandLine{"StrayArgument", {"extra"}},
                      CommandLine{"FullscreenWithAValue", {"--fullscreen=maybe"}},
                      CommandLine{"WindowWithoutValue", {"--window"}},
                      CommandLine{"WindowEmpty", {"--window="}},
                      CommandLine{"WindowNotASize", {"--window", "big"}},
                      CommandLine{"WindowOneSide", {"--window", "540"}},
                      CommandLine{"WindowNoHeight", {"--window", "540x"}},
                      CommandLine{"WindowNoWidth", {"--window", "x960"}},
                      CommandLine{"WindowTooNarrow", {"--window", "99x960"}},
                      CommandLine{"WindowTooShort", {"--window", "540x99"}},
                      CommandLine{"WindowTooWide", {"--window", "16385x960"}},
                      CommandLine{"WindowTooTall", {"--window", "540x16385"}},
                      CommandLine{"WindowBeyondInt", {"--window", "4294967836x960"}},
                      CommandLine{"WindowCapitalX", {"--window", "540X960"}},
                      CommandLine{"WindowThreeSides", {"--window", "540x960x3"}},
                      CommandLine{"WindowSigned", {"--window", "+540x960"}},
                      CommandLine{"WindowNegativeHeight", {"--window", "540x-960"}},
                      CommandLine{"WindowFraction", {"--window", "540.5x960"}},
                      CommandLine{"WindowSpace", {"--window", "540 x960"}},
                      CommandLine{"WindowTwice", {"--window", "540x960", "--window", "600x800"}}),
    nameOf);

// A copy of the program in a folder without assets, nor a share/ beside it.
TEST(AppBinary, WithoutItsAssetsSaysWhereItLookedAndStops) {
    sdltest::TempDir prefix;
    // Resolved first, since the temporary folder may be reached through a symbolic link and the
    // messages are compared with this exact spelling.
    const fs::path bin = fs::canonical(prefix.path()) / "bin";
    fs::create_directory(bin);
    fs::copy_file(VANTORA_APP_BINARY, bin / "vantora-workout-timer");
    sdltest::TempDir settings;
    // Calls runProgram directly because runApp would start the built binary, which has its assets
    // beside it. A copy that ran on regardless would be killed at the time limit and fail with -1.
    Outcome run = sdltest::runProgram((bin / "vantora-workout-timer").string(),
                                      {"--settings-dir", settings.path().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("error: assets folder not found"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find((bin / "assets").string()), std::string::npos) << run.err;
    // The second place is relative to the folder above bin: for /tmp/x/bin it is
    // /tmp/x/share/vantora-workout-timer/assets.
    const fs::path installed = bin.parent_path() / "share/vantora-workout-timer/assets";
    EXPECT_NE(run.err.find(installed.string()), std::string::npos) << run.err;
    EXPECT_TRUE(isEmptyDirectory(settings.path()));
}

}  // namespace
