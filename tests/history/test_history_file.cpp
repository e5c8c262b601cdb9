// The training log on a file system: what is added is there at the next
// launch, a crash or a torn write loses at most the line being written, a
// file that is no log is moved aside, and a log that cannot be written is
// said once while the app runs on.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "history/history_csv.hpp"
#include "history/history_log.hpp"
#include "support/fault_file_system.hpp"
#include "support/memory_file_system.hpp"
#include "support/temp_dir.hpp"

namespace vantora {
namespace {

using testing::FaultFileSystem;
using testing::FileCall;
using testing::MemoryFileSystem;

const std::string kDir = "/home/user/.local/share/vantora";

HistoryRow workout(int n) {
    HistoryRow r;
    r.start = "2027-01-0" + std::to_string(n) + "T06:30:05+01:00";
    r.workout = "Workout " + std::to_string(n);
    r.seconds = 60.0 * n;
    r.rounds = n;
    r.amounts[0] = 10.0 * n;
    return r;
}

std::vector<HistoryRow> workouts(std::initializer_list<int> ns) {
    std::vector<HistoryRow> rows;
    for (const int n : ns) rows.push_back(workout(n));
    return rows;
}

// What a new launch of the app reads from the folder.
std::vector<HistoryRow> readBack(platform::FileSystem& fs, const std::string& dir) {
    std::ostringstream said;
    platform::Log log(said);
    HistoryLog history(dir, fs, log);
    return history.rows();
}

TEST(HistoryFile, WhatIsAddedIsThereAtTheNextLaunchOnBothFileSystems) {
    testing::TempDir temp;
    MemoryFileSystem memory;
    struct Case {
        const char* what;
        platform::FileSystem& fs;
        std::string dir;
    };
    for (const Case& c : {Case{"memory", memory, kDir},
                          Case{"disk", platform::posixFileSystem(), temp.path() + "/a/b"}}) {
        std::ostringstream said;
        platform::Log log(said);
        HistoryLog history(c.dir, c.fs, log);
        EXPECT_TRUE(history.rows().empty()) << c.what;
        EXPECT_TRUE(history.append(workout(1))) << c.what;
        EXPECT_TRUE(history.append(workouts({2, 3}))) << c.what;
        EXPECT_EQ(readBack(c.fs, c.dir), workouts({1, 2, 3})) << c.what;
        std::string text;
        c.fs.readAll(history.path(), text);
        EXPECT_EQ(text.find(historyHeaderLine()), 0u) << c.what;
        EXPECT_EQ(text.find("start,", 1), std::string::npos) << c.what << ": one header";
        EXPECT_EQ(said.str(), "") << c.what;
    }
}

// The power goes at each call of adding the third workout in turn: the first
// two stay, the third is whole or gone, and the log goes on after it.
TEST(HistoryFile, APowerCutWhileAddingLosesAtMostTheLineBeingWritten) {
    for (int calls = 0; calls < 8; ++calls) {
        MemoryFileSystem fs;
        std::ostringstream said;
        platform::Log log(said);
        {
            HistoryLog history(kDir, fs, log);
            ASSERT_TRUE(history.append(workouts({1, 2})));
            fs.losePowerAfter(calls);
            history.append(workout(3));
        }
        fs.crash();
        const std::vector<HistoryRow> after = readBack(fs, kDir);
        ASSERT_GE(after.size(), 2u) << "power lost after " << calls << " calls";
        EXPECT_EQ(std::vector<HistoryRow>(after.begin(), after.begin() + 2), workouts({1, 2}));
        HistoryLog next(kDir, fs, log);
        ASSERT_TRUE(next.append(workout(4)));
        std::vector<HistoryRow> expected = after;
        expected.push_back(workout(4));
        EXPECT_EQ(readBack(fs, kDir), expected) << "power lost after " << calls << " calls";
    }
}

TEST(HistoryFile, ATornLineStaysAsideAndTheLogGoesOnAfterIt) {
    MemoryFileSystem memory;
    FaultFileSystem fs(memory);
    std::ostringstream said;
    platform::Log log(said);
    {
        HistoryLog history(kDir, fs, log);
        ASSERT_TRUE(history.append(workouts({1, 2})));
        fs.limitWrites(20);
        fs.failCall(FileCall::Write, 2, EIO);  // 20 bytes of the line go in, then the disk fails
        EXPECT_FALSE(history.append(workout(3)));
        fs.limitWrites(0);
    }
    HistoryLog next(kDir, fs, log);
    EXPECT_EQ(next.rows(), workouts({1, 2}));
    EXPECT_NE(said.str().find("torn"), std::string::npos) << said.str();
    ASSERT_TRUE(next.append(workout(4)));
    EXPECT_EQ(readBack(fs, kDir), workouts({1, 2, 4}));
    const std::string text = *memory.contents(kDir + "/history.csv");
    EXPECT_NE(text.find(historyLine(workout(3)).substr(0, 20) + "\r\n"), std::string::npos)
        << "the torn bytes are kept, ended";
}

TEST(HistoryFile, AFileThatIsNoLogIsMovedAsideNotAddedTo) {
    MemoryFileSystem fs;
    fs.put(kDir + "/history.csv", "name,value\nmine,1\n");
    std::ostringstream said;
    platform::Log log(said);
    HistoryLog history(kDir, fs, log);
    EXPECT_TRUE(history.rows().empty());
    ASSERT_TRUE(history.append(workout(1)));
    EXPECT_EQ(fs.contents(kDir + "/history.csv.damaged"), "name,value\nmine,1\n");
    EXPECT_EQ(readBack(fs, kDir), workouts({1}));
}

TEST(HistoryFile, ALogThatCannotBeWrittenIsSaidOnceAndTheAppRunsOn) {
    MemoryFileSystem memory;
    FaultFileSystem fs(memory);
    std::ostringstream said;
    platform::Log log(said);
    std::vector<std::string> shown;
    log.onProblem = [&](std::string_view words) { shown.emplace_back(words); };
    HistoryLog history(kDir, fs, log);
    fs.failCall(FileCall::OpenForAppend, 1, ENOSPC, testing::FaultLasts::FromThenOn);
    EXPECT_FALSE(history.append(workout(1)));
    EXPECT_FALSE(history.append(workout(2)));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("disk is full"), std::string::npos) << shown[0];
    EXPECT_EQ(history.rows(), workouts({1, 2})) << "shown in this run";
    fs.clearFaults();
    EXPECT_TRUE(history.append(workout(3)));
    EXPECT_NE(said.str().find("stored again"), std::string::npos);
    EXPECT_EQ(readBack(fs, kDir), workouts({3}));
}

}  // namespace
}  // namespace vantora
