// The real app killed at random moments of a workout that writes its
// settings file often (rounds of 20 s, intensity 9.9, "Kitchen Sink"): after
// every kill the file is one whole version the app wrote, and the next start
// leaves no temporary file behind.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/settings_file.hpp"
#include "sdl/program_run.hpp"
#include "sdl/sdl_test_support.hpp"
#include "shouts/shout_catalogue.hpp"
#include "storage/settings_keys.hpp"

namespace vantora {
namespace {

namespace fs = std::filesystem;
using platform::IniDocument;

constexpr int kLanes = 8;
constexpr int kKillsPerLane = 25;

// Every key the app writes, the 24 records among them, and bytes exactly as
// the app's own writer lays them out.
::testing::AssertionResult wholeVersion(const std::string& bytes) {
    const IniDocument doc = IniDocument::parse(bytes);
    if (doc.serialize() != bytes) return ::testing::AssertionFailure() << "not the app's layout";
    for (std::span<const SettingKey> keys : {generalKeys(), statsKeys()})
        for (const SettingKey& k : keys)
            if (!doc.get(k.section, k.key))
                return ::testing::AssertionFailure() << "no " << k.section << "/" << k.key;
    for (int w = 0; w < 24; ++w) {
        const std::string section = "workoutdata" + std::to_string(w);
        if (!doc.get(section, "workout_name"))
            return ::testing::AssertionFailure() << "no name in " << section;
        for (std::size_t s = 0; s < shoutCatalogue().size(); ++s)
            if (!doc.get(section, shoutSettingsKey(s)))
                return ::testing::AssertionFailure()
                       << "no " << shoutSettingsKey(s) << " in " << section;
    }
    return ::testing::AssertionSuccess();
}

// A settings folder with a first-use file, set to a workout that writes often.
void prepare(const fs::path& dir) {
    auto run = sdltest::runProgram(VANTORA_APP_BINARY,
                                   {"--settings-dir", dir.string(), "--frames", "40", "--mute"});
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path file = dir / "vnt.ini";
    IniDocument doc = IniDocument::parse(sdltest::readFile(file));
    doc.set("roundlength", "RoundMinuteOnes", "0");
    doc.set("roundlength", "RoundSecondTens", "2");
    doc.set("intensity", "Intensity", "9.9");
    doc.set("workoutid", "workoutid", "21");
    sdltest::writeFile(file, doc.serialize());
}

void lane(const fs::path& dir, unsigned seed, int& kills) {
    std::mt19937 gen(seed);
    // The workout begins about half a second in, after the start-up screen.
    std::uniform_int_distribution<int> after(450, 1500);
    for (int i = 0; i < kKillsPerLane; ++i) {
        sdltest::RunningProgram app(VANTORA_APP_BINARY,
                                    {"--settings-dir", dir.string(), "--start", "--mute"});
        std::this_thread::sleep_for(std::chrono::milliseconds(after(gen)));
        app.signal(SIGKILL);
        app.finish();
        ++kills;
        const std::string bytes = sdltest::readFile(dir / "vnt.ini");
        EXPECT_TRUE(wholeVersion(bytes)) << "after kill " << i + 1 << " in " << dir;
    }
}

TEST(KillDuringWrites, EveryKillLeavesAWholeVersionAndNoTemporaryFile) {
    std::vector<sdltest::TempDir> dirs(kLanes);
    for (auto& d : dirs) prepare(d.path());
    std::vector<int> kills(kLanes, 0);
    std::vector<std::thread> lanes;
    for (int l = 0; l < kLanes; ++l)
        lanes.emplace_back(lane, dirs[l].path(), 2026u + l, std::ref(kills[l]));
    for (auto& t : lanes) t.join();

    int total = 0;
    for (int k : kills) total += k;
    EXPECT_GE(total, 200);
    for (auto& d : dirs) {
        auto run = sdltest::runProgram(
            VANTORA_APP_BINARY, {"--settings-dir", d.path().string(), "--frames", "40", "--mute"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_FALSE(fs::exists(d.path() / "vnt.ini.tmp"));
        EXPECT_TRUE(wholeVersion(sdltest::readFile(d.path() / "vnt.ini")));
        // The workout really ran and was written: the kills hit a live app.
        const IniDocument doc = IniDocument::parse(sdltest::readFile(d.path() / "vnt.ini"));
        EXPECT_NE(doc.get("stats", "TotalPunches").value_or("0"), "0");
    }
}

}  // namespace
}  // namespace vantora
