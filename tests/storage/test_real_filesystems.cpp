// The settings file on real file systems that refuse writes: a tiny tmpfs
// that fills up, and a read-only bind mount. Mounting needs root (and a
// system that allows it); elsewhere these tests say why they are skipped.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "storage/settings_ini.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

// A private mount namespace, so nothing mounted here is seen outside.
bool canMount(std::string& why) {
    if (geteuid() != 0) {
        why = "not running as root";
        return false;
    }
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr)) {
        why = std::string("no private mount namespace: ") + std::strerror(errno);
        return false;
    }
    return true;
}

// Fills the file system until a write fails with "no space".
void fillUp(const std::string& dir) {
    std::ofstream out(dir + "/ballast", std::ios::binary);
    const std::string block(4096, 'b');
    while (out.write(block.data(), block.size())) {
    }
}

TEST(RealFileSystems, AFullTmpfsKeepsTheOldFileAndRecoversWhenThereIsRoom) {
    std::string why;
    if (!canMount(why)) GTEST_SKIP() << "cannot mount a small tmpfs: " << why;
    testing::TempDir dir;
    ASSERT_EQ(mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=512k"), 0)
        << std::strerror(errno);
    {
        TestApp app(dir.path());
        app.startUp();
        const std::string before = app.iniText();
        fillUp(dir.path());
        app.st().varTotalPunches = 77;
        scrWriteIni(app.ctx());
        EXPECT_EQ(app.iniText(), before);
        EXPECT_FALSE(testing::fileExists(dir.file("vnt.ini.tmp")));
        EXPECT_NE(app.logText().find("No space left on device"), std::string::npos)
            << app.logText();
        std::filesystem::remove(dir.file("ballast"));
        app.st().varTotalRounds = 5;
        scrWriteIni(app.ctx());
    }
    TestApp next(dir.path());
    next.startUp();
    EXPECT_EQ(next.st().varTotalPunches, 77);
    EXPECT_EQ(next.st().varTotalRounds, 5);
    umount2(dir.path().c_str(), MNT_DETACH);
}

TEST(RealFileSystems, AReadOnlyBindMountLeavesTheAppRunningOnWhatItHolds) {
    std::string why;
    if (!canMount(why)) GTEST_SKIP() << "cannot make a read-only bind mount: " << why;
    testing::TempDir source, view;
    {
        TestApp first(source.path());
        first.startUp();
    }
    const std::string before = testing::readFile(source.file("vnt.ini"));
    ASSERT_EQ(mount(source.path().c_str(), view.path().c_str(), nullptr, MS_BIND, nullptr), 0)
        << std::strerror(errno);
    ASSERT_EQ(
        mount(nullptr, view.path().c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    {
        TestApp app(view.path());
        app.startUp();
        EXPECT_EQ(app.screenId(), ScreenId::rmMain);
        app.st().varTotalPunches = 12;
        scrWriteIni(app.ctx());
        EXPECT_EQ(app.st().varTotalPunches, 12);
        EXPECT_NE(app.logText().find("Read-only file system"), std::string::npos) << app.logText();
    }
    EXPECT_EQ(testing::readFile(source.file("vnt.ini")), before);
    umount2(view.path().c_str(), MNT_DETACH);
}

}  // namespace
}  // namespace vantora
