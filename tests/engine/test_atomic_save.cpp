// The crash-safe save and the real file-system calls under it.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "engine/settings_file.hpp"
#include "platform/posix/posix_file_system.hpp"
#include "support/fault_file_system.hpp"
#include "support/temp_dir.hpp"

namespace {

using vantora::platform::FileStamp;
using vantora::platform::FileSystem;
using vantora::platform::joinPath;
using vantora::platform::posixFileSystem;
using vantora::platform::saveAtomically;
using vantora::testing::FaultFileSystem;
using vantora::testing::FaultLasts;
using vantora::testing::FileCall;
using vantora::testing::fileExists;
using vantora::testing::namesIn;
using vantora::testing::readFile;
using vantora::testing::TempDir;
using vantora::testing::writeFile;

// Saves go through the FaultFileSystem into a real temporary directory, so a test can check both
// the calls that were made and the files they left behind.
class AtomicSave : public ::testing::Test {
protected:
    int save(std::string_view bytes) {
        return saveAtomically(fs, dir.path(), "vnt.ini", bytes, &step);
    }

    TempDir dir;
    FaultFileSystem fs;
    // Starts as a non-null text so that finding nullptr after a save proves the save itself
    // cleared it.
    const char* step = "not set";
};

TEST_F(AtomicSave, WritesTheWholeFileBesideTheOldOneAndRenamesIt) {
    writeFile(dir.file("vnt.ini"), "old");
    ASSERT_EQ(save("[s]\nk=v\n"), 0);
    EXPECT_EQ(step, nullptr);
    EXPECT_EQ(readFile(dir.file("vnt.ini")), "[s]\nk=v\n");
    // The temporary file's name must be gone too, since the rename moves it onto the old file.
    EXPECT_THAT(namesIn(dir.path()), ::testing::ElementsAre("vnt.ini"));
    // Each step must be done before the next one may start: a rename before
    // the fsync, or no directory fsync, can lose the file in a power cut.
    EXPECT_THAT(fs.history(), ::testing::ElementsAre(FileCall::OpenForWrite, FileCall::Write,
                                                     FileCall::Fsync, FileCall::Close,
                                                     FileCall::Rename, FileCall::FsyncDirectory));
}

// The settings file learns its own file's stamp from the save: it must be
// the stamp the file has once it is in place.
TEST_F(AtomicSave, GivesTheStampTheNewFileHasAfterTheRename) {
    writeFile(dir.file("vnt.ini"), "old");
    FileStamp stamp;
    // Asking for a stamp adds one Stamp call between the close and the rename. Taken there it
    // still holds afterwards, because a rename keeps the inode, size and modification time.
    ASSERT_EQ(saveAtomically(fs, dir.path(), "vnt.ini", "[s]\nk=v\n", &step, &stamp), 0);
    FileStamp now;
    ASSERT_EQ(posixFileSystem().stamp(dir.file("vnt.ini"), now), 0);
    EXPECT_EQ(stamp, now);
    EXPECT_EQ(stamp.size, 8);
    EXPECT_THAT(fs.history(),
                ::testing::ElementsAre(FileCall::OpenForWrite, FileCall::Write, FileCall::Fsync,
                                       FileCall::Close, FileCall::Stamp, FileCall::Rename,
                                       FileCall::FsyncDirectory));
}

class ShortWrites : public AtomicSave, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ShortWrites, AreCompleted) {
    const std::string bytes = std::string(10000, 'x') + "\n";
    fs.limitWrites(GetParam());
    ASSERT_EQ(save(bytes), 0);
    EXPECT_EQ(readFile(dir.file("vnt.ini")), bytes);
    // The division rounds up. For 10001 bytes, a limit of 7 gives (10001 + 6) / 7 = 1429 writes,
    // the last of 5 bytes, and a limit of 10000 gives 2, the last of a single byte.
    EXPECT_EQ(fs.calls(FileCall::Write),
              static_cast<int>((bytes.size() + GetParam() - 1) / GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Limits, ShortWrites, ::testing::Values(1, 7, 4096, 10000));

TEST_F(AtomicSave, AWriteThatMakesNoProgressFailsInsteadOfLooping) {
    writeFile(dir.file("vnt.ini"), "old");
    // Error 0 makes every write from the first one on report no bytes and no errno. The save has
    // to turn that into an error of its own, -EIO, as retrying would never end.
    fs.failCall(FileCall::Write, 1, 0, FaultLasts::FromThenOn);
    EXPECT_EQ(save("new"), -EIO);
    EXPECT_STREQ(step, "write");
    EXPECT_EQ(readFile(dir.file("vnt.ini")), "old");
    // A failed save also removes its temporary file.
    EXPECT_THAT(namesIn(dir.path()), ::testing::ElementsAre("vnt.ini"));
}

class DirectorySyncUnsupported : public AtomicSave, public ::testing::WithParamInterface<int> {};

TEST_P(DirectorySyncUnsupported, IsNotAFailure) {
    // The directory sync comes after the rename, so the new file is already in place when a file
    // system answers that it cannot sync directories.
    fs.failCall(FileCall::FsyncDirectory, 1, GetParam());
    EXPECT_EQ(save("new"), 0);
    EXPECT_EQ(readFile(dir.file("vnt.ini")), "new");
}

INSTANTIATE_TEST_SUITE_P(Errors, DirectorySyncUnsupported, ::testing::Values(EINVAL, ENOTSUP));

TEST(JoinPath, AddsOneSlashWhenNeeded) {
    // An empty directory must not give "/vnt.ini", which would name a file in the root.
    EXPECT_EQ(joinPath("", "vnt.ini"), "vnt.ini");
    EXPECT_EQ(joinPath("dir", "vnt.ini"), "dir/vnt.ini");
    EXPECT_EQ(joinPath("dir/", "vnt.ini"), "dir/vnt.ini");
}

// ---- the real file system ------------------------------------------------------

class PosixFileSystem : public ::testing::Test {
protected:
    TempDir dir;
    FileSystem& fs = posixFileSystem();
};

TEST_F(PosixFileSystem, MakesEveryMissingDirectory) {
    // The repeated path shows that a directory which already exists counts as success; the others
    // cover doubled and trailing slashes.
    for (const std::string& path :
         {dir.file("a/b/c"), dir.file("a/b/c"), dir.file("a//d/"), dir.path() + "/"}) {
        EXPECT_EQ(fs.makeDirectories(path), 0) << path;
        EXPECT_TRUE(std::filesystem::is_directory(path)) << path;
    }
}

TEST_F(PosixFileSystem, CannotMakeADirectoryWhereAFileIs) {
    writeFile(dir.file("file"), "");
    EXPECT_EQ(fs.makeDirectories(dir.file("file")), -ENOTDIR);
    EXPECT_EQ(fs.makeDirectories(dir.file("file/sub")), -ENOTDIR);
}

TEST_F(PosixFileSystem, ReadsWholeFilesAndSaysWhyNot) {
    const std::string big(200 * 1024 + 3, 'z');  // more than one read's worth
    writeFile(dir.file("big"), big);
    // Old content in the output must be replaced, not appended to.
    std::string out = "stale";
    EXPECT_EQ(fs.readAll(dir.file("big"), out), 0);
    EXPECT_EQ(out, big);
    EXPECT_EQ(fs.readAll(dir.file("missing"), out), -ENOENT);
    // A directory can be opened for reading on Linux and only the read fails, so errors after the
    // open must be reported as well.
    EXPECT_EQ(fs.readAll(dir.path(), out), -EISDIR);
    // A failed read leaves the output empty, so the big text read earlier cannot pass for this
    // path's content.
    EXPECT_EQ(out, "");
}

TEST_F(PosixFileSystem, OpenForWriteTruncatesAndFailsWithErrno) {
    // The old text is longer than the new one: without truncation the file would end up as "newong
    // old text".
    writeFile(dir.file("f"), "a long old text");
    const int fd = fs.openForWrite(dir.file("f"));
    ASSERT_GE(fd, 0);
    EXPECT_EQ(fs.write(fd, "new", 3), 3);
    EXPECT_EQ(fs.close(fd), 0);
    EXPECT_EQ(readFile(dir.file("f")), "new");
    EXPECT_EQ(fs.openForWrite(dir.file("no/such/dir/f")), -ENOENT);
    EXPECT_EQ(fs.fsyncDirectory(dir.file("f")), -ENOTDIR);
    EXPECT_EQ(fs.unlink(dir.file("f")), 0);
    EXPECT_FALSE(fileExists(dir.file("f")));
}

TEST_F(PosixFileSystem, StampsTellSizeInodeAndModificationTimeToTheNanosecond) {
    writeFile(dir.file("f"), "12345");
    // The first entry is the access time, left alone by UTIME_OMIT; the second is the modification
    // time. Its nanoseconds are no multiple of 1000, so a stamp cut to microseconds would not
    // match.
    const timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, 123'456'789}};
    ASSERT_EQ(utimensat(AT_FDCWD, dir.file("f").c_str(), times, 0), 0);
    struct stat info {};
    // The device and inode cannot be known beforehand, so they are taken from stat itself.
    ASSERT_EQ(stat(dir.file("f").c_str(), &info), 0);
    FileStamp stamp;
    ASSERT_EQ(fs.stamp(dir.file("f"), stamp), 0);
    EXPECT_EQ(stamp, (FileStamp{info.st_dev, info.st_ino, 5, 1'700'000'000, 123'456'789}));
    EXPECT_EQ(fs.stamp(dir.file("missing"), stamp), -ENOENT);
}

// flock belongs to each open of the file, so two holders in one process
// exclude each other just as two processes do.
TEST_F(PosixFileSystem, ALockHasOneHolderAtATimeAndNoStartedProgramInheritsIt) {
    const std::string path = dir.file("vnt.lock");
    const int first = fs.lock(path);
    ASSERT_GE(first, 0);
    EXPECT_TRUE(fileExists(path));
    // Without close-on-exec a started program would keep a copy of the descriptor, and an flock
    // lasts until the last copy is closed or one of them unlocks it.
    EXPECT_NE(fcntl(first, F_GETFD) & FD_CLOEXEC, 0);
    // A lock that is taken is reported at once instead of being waited for.
    EXPECT_EQ(fs.lock(path), -EWOULDBLOCK);
    fs.unlock(first);
    const int second = fs.lock(path);
    EXPECT_GE(second, 0);
    fs.unlock(second);
    // Locking creates a missing lock file but not the directories above it.
    EXPECT_EQ(fs.lock(dir.file("no/such/dir/vnt.lock")), -ENOENT);
}

}  // namespace
