// The real binary where something outside it fails, as a user would start
// it from the desktop's menu: no display, no sound device, no home for the
// settings, a small volume. Each ends or runs on as it must, within its
// time, and says why in words the user can act on.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdl/program_run.hpp"
#include "sdl/sdl_test_support.hpp"

namespace vantora {
namespace {

namespace fs = std::filesystem;
using sdltest::Outcome;

// The environment of one run: each name set to its value, or unset when it
// has none; the test's own environment comes back afterwards.
class Environment {
public:
    explicit Environment(const std::map<std::string, std::optional<std::string>>& changes) {
        for (const auto& [name, value] : changes) {
            const char* before = std::getenv(name.c_str());
            saved_[name] = before ? std::optional<std::string>(before) : std::nullopt;
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

struct Place {
    fs::path home;      // a home folder of the run's own
    fs::path settings;  // a settings folder in it
};

struct Failure {
    const char* name;
    // The environment, given the run's places.
    std::map<std::string, std::optional<std::string>> (*environment)(const Place&);
    bool namesSettingsFolder;  // the run is given --settings-dir
    int status;
    const char* said;  // on stderr
};

const Failure kFailures[] = {
    {"NoDisplay",
     [](const Place&) -> std::map<std::string, std::optional<std::string>> {
         // (Empty, not unset: the run's own start sets an unset one to dummy.)
         return {
             {"SDL_VIDEODRIVER", ""}, {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
     },
     true, 1, "error: no display to open the window on"},
    {"NoSoundDevice",
     [](const Place&) -> std::map<std::string, std::optional<std::string>> {
         return {{"SDL_AUDIODRIVER", "no-such-driver"}};
     },
     true, 0, "warning: No sound device: the calls and cues are silent."},
    {"NoHome",
     [](const Place&) -> std::map<std::string, std::optional<std::string>> {
         return {{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}};
     },
     false, 1,
     "error: Vantora Workout Timer has no folder for its settings: neither HOME nor "
     "XDG_DATA_HOME is set. Name one with --settings-dir."},
    {"DataHomeIsAFile",
     [](const Place& place) -> std::map<std::string, std::optional<std::string>> {
         sdltest::writeFile(place.home / "data", "not a folder");
         return {{"HOME", place.home.string()}, {"XDG_DATA_HOME", (place.home / "data").string()}};
     },
     false, 1, "Not a directory"},
};

class OutsideFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(OutsideFailure, EndsOrRunsOnAndSaysWhy) {
    const Failure& f = GetParam();
    sdltest::useDummyDrivers();
    sdltest::TempDir home;
    const Place place{home.path(), home.path() / "settings"};
    std::vector<std::string> args{"--frames", "90"};
    if (f.namesSettingsFolder) args.insert(args.end(), {"--settings-dir", place.settings.string()});
    Outcome run;
    const auto began = std::chrono::steady_clock::now();
    {
        Environment environment(f.environment(place));
        run = sdltest::runProgram(VANTORA_APP_BINARY, args);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    ASSERT_FALSE(run.timedOut) << f.name;
    EXPECT_EQ(run.status, f.status) << run.err;
    EXPECT_NE(run.err.find(f.said), std::string::npos) << run.err;
    if (f.status != 0) {
        EXPECT_LT(seconds, 5) << "it ends at once";
    }
    // Nothing is left held: a run that can show a window starts on the same folder.
    if (f.namesSettingsFolder && f.status != 0) {
        Outcome next = sdltest::runProgram(VANTORA_APP_BINARY, args);
        EXPECT_EQ(next.status, 0) << next.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Environments, OutsideFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A volume of 64 KB: the first-use file (about 34 KB) fits, but a later
// store, which writes the new file whole beside the old before it replaces
// it, has no room. The round runs on; the user is told once how much room a
// save needs. Needs the right to mount a small tmpfs (root).
TEST(SmallVolume, SaysOnceHowMuchRoomASaveNeedsAndRunsOn) {
    sdltest::useDummyDrivers();
    sdltest::TempDir place;
    const fs::path volume = place.path() / "small";
    fs::create_directories(volume);
    if (mount("tmpfs", volume.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a 64 KB tmpfs here: " << std::strerror(errno);
    Outcome run = sdltest::runProgram(
        VANTORA_APP_BINARY, {"--settings-dir", volume.string(), "--start", "--frames", "900"});
    umount(volume.c_str());
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string words = "The disk is full, so the settings cannot be saved: a save needs ";
    const auto first = run.err.find(words);
    ASSERT_NE(first, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(words, first + 1), std::string::npos) << "said once: " << run.err;
    EXPECT_NE(run.err.find(" KB free.", first), std::string::npos) << run.err;
}

}  // namespace
}  // namespace vantora
