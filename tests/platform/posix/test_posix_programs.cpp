// Running the system's programs without a shell: arguments arrive as given,
// exit statuses and missing programs are told apart, and a program that
// overruns is killed. Only small programs of the base system run here.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/programs.hpp"
#include "support/temp_dir.hpp"

namespace vantora::platform {
namespace {

constexpr int kLimitMillis = 10'000;

// Waits until a started program has ended, looking every few milliseconds.
std::optional<int> exitOf(int id) {
    for (int i = 0; i < 2000; ++i) {
        if (std::optional<int> status = posixPrograms().exited(id)) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

TEST(PosixPrograms, AnArgumentReachesTheProgramExactlyAsGiven) {
    testing::TempDir dir;
    const std::string marker = dir.file("made-by-a-shell");
    const std::string word = "x;touch " + marker + " $(touch " + marker + ") `id` 'q' \"d\" *\n";
    std::string out;
    EXPECT_EQ(posixPrograms().run({"printf", "%s", word}, out, kLimitMillis), 0);
    EXPECT_EQ(out, word);
    EXPECT_FALSE(testing::fileExists(marker));
}

TEST(PosixPrograms, RunGivesTheExitStatusOrWhyItCouldNotStart) {
    std::string out = "left over";
    EXPECT_EQ(posixPrograms().run({"false"}, out, kLimitMillis), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(posixPrograms().run({"vantora-no-such-program"}, out, kLimitMillis), -ENOENT);
    EXPECT_EQ(posixPrograms().run({}, out, kLimitMillis), -EINVAL);
}

TEST(PosixPrograms, RunKillsAProgramThatOverruns) {
    std::string out;
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(posixPrograms().run({"sleep", "30"}, out, 100), -ETIMEDOUT);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
}

TEST(PosixPrograms, AStartedProgramIsAnsweredWithItsStatusOnce) {
    const int fails = posixPrograms().start({"sh", "-c", "exit 4"});
    const int succeeds = posixPrograms().start({"true"});
    ASSERT_GT(fails, 0);
    ASSERT_GT(succeeds, 0);
    EXPECT_EQ(exitOf(fails), 4);
    EXPECT_EQ(exitOf(succeeds), 0);
    EXPECT_EQ(posixPrograms().exited(fails), -ECHILD);
    EXPECT_EQ(posixPrograms().start({"vantora-no-such-program"}), -ENOENT);
}

}  // namespace
}  // namespace vantora::platform
