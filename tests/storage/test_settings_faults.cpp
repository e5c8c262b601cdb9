// The app over a settings file that cannot be written: it keeps running on
// what it holds in memory, the old file stays whole, and the next write that
// succeeds stores everything.
#include <gtest/gtest.h>

#include <cerrno>

#include "storage/settings_ini.hpp"
#include "support/fault_file_system.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"
#include "workout/round_timer.hpp"

namespace vantora {
namespace {

using testing::FaultFileSystem;
using testing::FaultLasts;
using testing::FileCall;
using testing::TestApp;

// A workout whose every 5-second step writes the file.
void runRound(TestApp& app, int seconds) {
    app.st().varRoundTimerRunning = 1;
    app.runFrames(seconds * 60);
}

TEST(SettingsFaults, AWriteThatFailsMidwayLeavesThePreviousFileWhole) {
    testing::TempDir dir;
    {
        TestApp first(dir.path());
        first.startUp();
    }

    for (FileCall step : {FileCall::Write, FileCall::Fsync, FileCall::Rename}) {
        const std::string before = testing::readFile(dir.file("vnt.ini"));
        FaultFileSystem fs;
        TestApp app(dir.path(), fs);
        app.startUp();
        fs.failCall(step, 1, ENOSPC, FaultLasts::FromThenOn);
        runRound(app, 6);  // one minute step, one failed write
        EXPECT_GE(fs.failedCalls(), 1) << nameOf(step);
        EXPECT_EQ(testing::readFile(dir.file("vnt.ini")), before) << nameOf(step);
        EXPECT_FALSE(testing::fileExists(dir.file("vnt.ini.tmp"))) << nameOf(step);
        EXPECT_GT(app.st().varTotalMinutes, 0) << "the app keeps its own count";
        EXPECT_EQ(app.screenId(), ScreenId::rmMain);

        // The disk has room again: the next step stores everything.
        fs.clearFaults();
        runRound(app, 5);
        TestApp reader(dir.path());
        reader.startUp();
        EXPECT_DOUBLE_EQ(reader.st().varTotalMinutes, app.st().varTotalMinutes) << nameOf(step);
        EXPECT_NE(app.logText().find("settings cannot be saved"), std::string::npos);
    }
}

TEST(SettingsFaults, AReadOnlySettingsPlaceLeavesTheAppRunning) {
    testing::TempDir dir;
    FaultFileSystem fs;
    fs.failCall(FileCall::OpenForWrite, 1, EROFS, FaultLasts::FromThenOn);
    fs.failCall(FileCall::MakeDirectories, 1, EROFS, FaultLasts::FromThenOn);
    TestApp app(dir.path(), fs);
    app.startUp();
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_EQ(app.st().varWorkoutId, 14) << "first-use values, held in memory";
    runRound(app, 20);
    EXPECT_GT(app.st().varTotalMinutes, 0);
    EXPECT_FALSE(testing::fileExists(dir.file("vnt.ini")));
    // One line tells the user, however many writes failed.
    const std::string log = app.logText();
    const auto first = log.find("settings cannot be saved");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("settings cannot be saved", first + 1), std::string::npos);
}

}  // namespace
}  // namespace vantora
