// Power cuts during saves: whatever was not made durable is lost, and the
// file that is left is always one whole version the app wrote.
#include <gtest/gtest.h>

#include <string>

#include "engine/settings_file.hpp"
#include "storage/settings_ini.hpp"
#include "support/memory_file_system.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::MemoryFileSystem;
using testing::TestApp;

constexpr const char* kDir = "/mem/settings";
constexpr const char* kFile = "/mem/settings/vnt.ini";

double punchesIn(const std::string& bytes) {
    return platform::parseReal(testing::iniValue(bytes, "stats", "TotalPunches").value_or(""))
        .value_or(-1);
}

// A file as the app writes it: every section, the 24 records among them.
void expectWhole(const std::string& bytes) {
    const auto doc = platform::IniDocument::parse(bytes);
    EXPECT_TRUE(doc.hasSection("firstuse"));
    EXPECT_TRUE(doc.hasSection("currentworkoutid"));
    for (int i = 0; i < 24; ++i)
        EXPECT_TRUE(doc.get("workoutdata" + std::to_string(i), "shout_reaction_time_7")) << i;
    EXPECT_TRUE(doc.get("stats", "LastSprawls"));
}

TEST(PowerLoss, ACutAtAnyStepOfASaveLeavesTheOldFileOrTheNewOne) {
    for (int k = 0; k < 12; ++k) {
        MemoryFileSystem fs;
        {
            TestApp first(kDir, fs);
            first.startUp();
            first.st().varTotalPunches = 10;
            scrWriteIni(first.ctx());  // stored for good
            first.st().varTotalPunches = 20;
            fs.losePowerAfter(k);
            scrWriteIni(first.ctx());
        }
        fs.crash();
        const auto left = fs.contents(kFile);
        ASSERT_TRUE(left) << "after " << k << " calls";
        expectWhole(*left);
        const double punches = punchesIn(*left);
        EXPECT_TRUE(punches == 10 || punches == 20) << punches << " after " << k << " calls";

        // The next start loads it and leaves no temporary file behind.
        TestApp next(kDir, fs);
        next.startUp();
        EXPECT_EQ(next.st().varTotalPunches, punches);
        EXPECT_FALSE(fs.contents(std::string(kFile) + ".tmp")) << "after " << k << " calls";
    }
}

TEST(PowerLoss, ACompletedSaveSurvivesACut) {
    MemoryFileSystem fs;
    {
        TestApp app(kDir, fs);
        app.startUp();
        app.st().varTotalPunches = 33;
        scrWriteIni(app.ctx());
    }
    fs.crash();
    TestApp next(kDir, fs);
    next.startUp();
    EXPECT_EQ(next.st().varTotalPunches, 33);
}

}  // namespace
}  // namespace vantora
