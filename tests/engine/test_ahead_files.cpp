// The files of frames run ahead of time: the settings file stored then reads
// back as stored, but the storage beneath keeps what the real app stored
// last, and the real app's next store goes through again.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ahead_files.hpp"
#include "support/memory_file_system.hpp"
#include "util/log.hpp"

namespace vantora::platform {
namespace {

constexpr const char* kPath = "vantora/vnt.ini";

struct AheadFilesTest : ::testing::Test {
    testing::MemoryFileSystem storage;
    AheadFiles files{storage};
    std::ostringstream said;
    Log log{said};

    double stored(const char* key) {
        SettingsFile fresh("vantora", storage, log);
        fresh.open("vnt.ini");
        return fresh.readReal("stats", key, -1);
    }
};

TEST_F(AheadFilesTest, StoresAheadOfTimeStayOutOfTheStorage) {
    SettingsFile ini("vantora", files, log);
    ini.open("vnt.ini");
    ini.writeReal("stats", "TotalRounds", 3);
    ASSERT_TRUE(ini.close());
    const std::optional<std::string> before = storage.contents(kPath);
    ASSERT_TRUE(before.has_value());

    files.setAhead(true);
    for (double rounds = 4; rounds <= 6; ++rounds) {
        ini.open("vnt.ini");
        EXPECT_DOUBLE_EQ(ini.readReal("stats", "TotalRounds", -1), rounds - 1)
            << "ahead of time, its own stores read back as stored";
        ini.writeReal("stats", "TotalRounds", rounds);
        ASSERT_TRUE(ini.close());
    }
    EXPECT_EQ(storage.contents(kPath), before) << "nothing reached the storage";
    EXPECT_FALSE(storage.contents("vantora/vnt.ini.tmp").has_value());
    EXPECT_DOUBLE_EQ(stored("TotalRounds"), 3);
    EXPECT_TRUE(said.str().empty()) << said.str();

    // The real app again (as the copy of it that was kept): its store goes
    // through to the storage.
    files.setAhead(false);
    SettingsFile real("vantora", files, log);
    real.open("vnt.ini");
    EXPECT_DOUBLE_EQ(real.readReal("stats", "TotalRounds", -1), 3);
    real.writeReal("stats", "TotalRounds", 4);
    ASSERT_TRUE(real.close());
    EXPECT_DOUBLE_EQ(stored("TotalRounds"), 4);
}

TEST_F(AheadFilesTest, AFileRemovedAheadOfTimeIsGoneOnlyThere) {
    storage.put(kPath, "[stats]\nTotalRounds=2\n");
    files.setAhead(true);
    ASSERT_EQ(files.unlink(kPath), 0);
    std::string text;
    EXPECT_EQ(files.readAll(kPath, text), -ENOENT);
    FileStamp stamp;
    EXPECT_EQ(files.stamp(kPath, stamp), -ENOENT);
    files.setAhead(false);
    EXPECT_EQ(files.readAll(kPath, text), 0);
    EXPECT_EQ(text, "[stats]\nTotalRounds=2\n");
}

}  // namespace
}  // namespace vantora::platform
