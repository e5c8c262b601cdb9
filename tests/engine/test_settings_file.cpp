// The INI service: what it reads and writes, and what it does when the disk
// is full, broken, read-only, or the file cannot be read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/settings_file.hpp"
#include "support/fault_file_system.hpp"
#include "support/log_lines.hpp"
#include "support/temp_dir.hpp"
#include "util/log.hpp"

namespace {

using vantora::platform::IniDocument;
using vantora::platform::Log;
using vantora::platform::SettingsFile;
using vantora::testing::FaultFileSystem;
using vantora::testing::FaultLasts;
using vantora::testing::FileCall;
using vantora::testing::fileExists;
using vantora::testing::linesTagged;
using vantora::testing::namesIn;
using vantora::testing::readFile;
using vantora::testing::TempDir;
using vantora::testing::writeFile;

// A hand-edited file: a store that rewrote it would not give these bytes.
const std::string handWritten =
    "; kept by hand\r\n[rate]\r\nratestatus = unrated\r\n[stats]\r\nTotalRounds=3\r\n";

// One test's world: a settings directory of its own, a file system that
// fails on demand, and the log the user would read.
struct Scene {
    // Faults set later reach a service that already exists, because it works on this scene's own
    // fs, so the scene must outlive it. Each call gives a new service with nothing in memory,
    // which lets a test play the next run of the program.
    SettingsFile settings() { return SettingsFile(dir.path(), fs, log); }
    std::string path() const { return dir.file("vnt.ini"); }
    std::vector<std::string> errors() const { return linesTagged(said.str(), "error"); }
    std::vector<std::string> infos() const { return linesTagged(said.str(), "info"); }

    TempDir dir;
    FaultFileSystem fs;
    std::ostringstream said;
    // Must stay declared after said: members are initialised in the order of their declaration,
    // and the log is built on that stream.
    Log log{said};
};

// GoogleTest builds a new fixture object for each test, so directory, faults, call counts and log
// lines start afresh every time.
class SettingsFileTest : public ::testing::Test, protected Scene {};

TEST_F(SettingsFileTest, WhatIsWrittenReadsBackInTheNextRun) {
    // Compared with EXPECT_EQ below, so the text in the file has to bring back the very same
    // double: 0.1 has no exact binary form, 12.083333333333334 needs all its digits, and 1e-7 and
    // 1e300 are far out in the exponent.
    const double reals[] = {5, 0.1, 12.083333333333334, 1e-7, 1e300, -3.25, 0};
    {
        // The inner scope ends this service before the next one is made, so the values read later
        // can only have come through the file.
        SettingsFile ini = settings();
        ini.open("vnt.ini");
        for (std::size_t i = 0; i < std::size(reals); ++i) {
            ini.writeReal("stats", "Real" + std::to_string(i), reals[i]);
        }
        ini.writeString("workoutdata7", "workout_name",
                        "Punching Combinations, Movement#and Punches");
        ASSERT_TRUE(ini.close());
    }
    SettingsFile next = settings();
    next.open("vnt.ini");
    for (std::size_t i = 0; i < std::size(reals); ++i) {
        // The fallback 999 is not among the reals, so a key that was lost cannot pass for one that
        // was read.
        EXPECT_EQ(next.readReal("stats", "Real" + std::to_string(i), 999), reals[i]);
    }
    EXPECT_EQ(next.readString("workoutdata7", "workout_name", ""),
              "Punching Combinations, Movement#and Punches");
    EXPECT_EQ(said.str(), "");
}

TEST_F(SettingsFileTest, MissingOrUnusableValuesReadAsTheFallback) {
    // A number counts only if the whole text is one: 2.5abc is not cut down to 2.5, and nan is
    // turned away although C++ number parsing commonly accepts it. The empty section at the end
    // shows that a section exists by its header alone.
    writeFile(path(), "[s]\nnum=2.5\ntext=abc\nbad=2.5abc\nnan=nan\n[firstuse]\n");
    SettingsFile ini = settings();
    ini.open("vnt.ini");
    EXPECT_EQ(ini.readReal("s", "num", 999), 2.5);
    EXPECT_EQ(ini.readReal("s", "bad", 999), 999);
    EXPECT_EQ(ini.readReal("s", "nan", 999), 999);
    EXPECT_EQ(ini.readReal("s", "text", 999), 999);
    EXPECT_EQ(ini.readReal("s", "missing", 999), 999);
    EXPECT_EQ(ini.readReal("nosection", "num", 999), 999);
    EXPECT_EQ(ini.readString("s", "text", "error"), "abc");
    EXPECT_EQ(ini.readString("s", "missing", "error"), "error");
    EXPECT_EQ(ini.readString("nosection", "text", "error"), "error");
    EXPECT_TRUE(ini.sectionExists("firstuse"));
    EXPECT_FALSE(ini.sectionExists("nosection"));
}

TEST_F(SettingsFileTest, StoresOnlyWhenATextChanged) {
    SettingsFile ini = settings();
    ini.open("vnt.ini");
    ini.writeReal("s", "k", 5);
    ini.writeString("s", "name", "a");
    ASSERT_TRUE(ini.close());
    // Taken after the first store as the mark to compare with: the second round must not add a
    // single open for writing.
    const int opened = fs.calls(FileCall::OpenForWrite);
    ini.open("vnt.ini");
    ini.writeReal("s", "k", 5);
    // The real 5 was stored as the text 5, so writing that text under the same key is no change
    // either. The comparison is between texts, not between the kinds of call.
    ini.writeString("s", "k", "5");
    ini.writeString("s", "name", "a");
    EXPECT_TRUE(ini.close());
    EXPECT_EQ(fs.calls(FileCall::OpenForWrite), opened);
    EXPECT_EQ(fs.calls(FileCall::ReadAll), 1) << "the document stays in memory";
}

TEST_F(SettingsFileTest, CreatesItsDirectory) {
    SettingsFile ini(dir.file("a/b"), fs, log);
    ini.open("vnt.ini");
    ini.writeReal("s", "k", 1);
    ASSERT_TRUE(ini.close());
    // Neither a nor b exists beforehand, so the store has to make both levels. The exact bytes
    // also pin down the format of a new file: plain newlines and no spaces around the equals sign.
    EXPECT_EQ(readFile(dir.file("a/b/vnt.ini")), "[s]\nk=1\n");
}

TEST_F(SettingsFileTest, ClosingWithoutOpenDoesNothing) {
    SettingsFile ini = settings();
    EXPECT_TRUE(ini.close());
    EXPECT_EQ(fs.calls(FileCall::Any), 0);
}

TEST_F(SettingsFileTest, AnotherNameStoresWhatIsPendingAndLoadsThatFile) {
    writeFile(dir.file("other.ini"), "[o]\nk=2\n");
    SettingsFile ini = settings();
    ini.open("vnt.ini");
    ini.writeReal("s", "k", 1);
    // No close() comes before this: opening another name has to store the pending value first,
    // since the sections in memory are then replaced by those of the other file.
    ini.open("other.ini");
    EXPECT_EQ(ini.readReal("o", "k", 0), 2);
    EXPECT_FALSE(ini.sectionExists("s"));
    EXPECT_EQ(readFile(path()), "[s]\nk=1\n");
}

// ---- failing stores ------------------------------------------------------------

std::string stepOf(FileCall call) {
    // These are the words the error line uses for each step; failStoreAt joins them to the
    // system's error text and looks for the result in the log. A new kind of call in a store needs
    // a case here, or that search finds nothing.
    switch (call) {
        case FileCall::MakeDirectories: return "mkdir";
        case FileCall::OpenForWrite: return "open";
        case FileCall::Write: return "write";
        case FileCall::Fsync: return "fsync";
        case FileCall::Close: return "close";
        case FileCall::Stamp: return "stamp";
        case FileCall::Rename: return "rename";
        case FileCall::FsyncDirectory: return "fsync-dir";
        default: return "unexpected " + std::string(nameOf(call));
    }
}

// Opens the hand-written file and changes a value, so that a store is due.
SettingsFile openWithAChange(Scene& scene) {
    writeFile(scene.path(), handWritten);
    SettingsFile ini = scene.settings();
    ini.open("vnt.ini");
    // The file holds 3, so 4 is a real change. Writing 3 again would leave close() with nothing to
    // store, and the faults set by the callers would never be met.
    ini.writeReal("stats", "TotalRounds", 4);
    return ini;
}

// The calls one store of a changed file makes, in order.
std::vector<FileCall> callsOfAStore() {
    Scene scene;
    SettingsFile ini = openWithAChange(scene);
    // Leaves out the calls made while opening and reading, so that only those of close() are
    // returned.
    const int before = scene.fs.calls(FileCall::Any);
    ini.close();
    return {scene.fs.history().begin() + before, scene.fs.history().end()};
}

// Fails the k-th call of a store (and, FromThenOn, every later call of its
// kind), then follows the episode through to the store that succeeds.
void failStoreAt(const std::vector<FileCall>& store, std::size_t k, int error, FaultLasts lasts) {
    // A new scene for each failing call, so the faults, the files and the count of log lines of
    // one round do not leak into the next.
    Scene scene;
    SettingsFile ini = openWithAChange(scene);
    // Taken before the store, this is the full text the new file must have if the rename has
    // already happened.
    const std::string wanted = ini.document().serialize();
    const FileCall kind = store[k - 1];
    // Turns the place in the whole store into a place among calls of the same kind, which is what
    // failCall takes. If a store began with open, write, write, then k = 3 would give the kind
    // Write and nth 2.
    const auto nth =
        std::count(store.begin(), store.begin() + static_cast<std::ptrdiff_t>(k), kind);
    scene.fs.failCall(kind, static_cast<int>(nth), error, lasts);

    EXPECT_FALSE(ini.close());
    // Only a failed directory sync comes after the rename: then the new file
    // is in place, whole; before it, the old file must be untouched.
    EXPECT_EQ(readFile(scene.path()), kind == FileCall::FsyncDirectory ? wanted : handWritten);
    // A failed store must also clear up after itself: no half-written file may be left beside the
    // settings.
    EXPECT_THAT(namesIn(scene.dir.path()), ::testing::ElementsAre("vnt.ini"));
    EXPECT_EQ(ini.readReal("stats", "TotalRounds", 0), 4) << "memory keeps the value";

    // Opening the same name again must not reload it: in most rounds the file still says 3, and
    // reading it would throw away the 4 that memory holds.
    ini.open("vnt.ini");
    ini.writeReal("stats", "TotalMinutes", 12.5);  // written while the store fails
    // A fault that strikes once is used up by now, so this store writes both values. A lasting one
    // fails here a second time, and the values wait for the store after clearFaults().
    EXPECT_EQ(ini.close(), lasts == FaultLasts::Once);
    scene.fs.clearFaults();
    ini.open("vnt.ini");
    EXPECT_TRUE(ini.close());

    // Parsed straight from the disk, so a value that was only in memory cannot satisfy these
    // checks. The ratestatus key was never written here and must survive the rewrite.
    const IniDocument stored = IniDocument::parse(readFile(scene.path()));
    EXPECT_EQ(stored.get("stats", "TotalRounds"), "4");
    EXPECT_EQ(stored.get("stats", "TotalMinutes"), "12.5");
    EXPECT_EQ(stored.get("rate", "ratestatus"), "unrated");
    const auto errors = scene.errors();
    // With a lasting fault two stores have failed by now, yet the user is told once for the whole
    // episode, not once for each attempt.
    ASSERT_EQ(errors.size(), 1u) << scene.said.str();
    EXPECT_THAT(errors[0], ::testing::HasSubstr(scene.path()));
    const std::string why = stepOf(kind) + ": " + std::strerror(error);
    EXPECT_THAT(errors[0], ::testing::HasSubstr(why));
    const bool full = error == ENOSPC;
    EXPECT_THAT(errors[0],
                ::testing::HasSubstr(full ? "The disk is full, so the settings cannot be "
                                            "saved: a save needs "
                                          : "The settings cannot be saved ("));
    EXPECT_EQ(scene.infos().size(), 1u) << scene.said.str();
}

class StoreFaults : public ::testing::TestWithParam<std::tuple<int, FaultLasts>> {};

TEST_P(StoreFaults, EveryFailingCallKeepsTheOldFileAndTheNextStoreCatchesUp) {
    const auto [error, lasts] = GetParam();
    // The steps come from a trial run instead of a fixed list, so a step added to the store later
    // is made to fail too.
    const std::vector<FileCall> store = callsOfAStore();
    std::vector<std::string> steps;
    for (FileCall call : store) steps.push_back(stepOf(call));
    // Guards the loop below: if the trial run recorded too little, the loop would pass while
    // testing next to nothing. Repeated calls, such as several writes, are allowed.
    EXPECT_THAT(steps, ::testing::IsSupersetOf({"mkdir", "open", "write", "fsync", "close", "stamp",
                                                "rename", "fsync-dir"}));
    for (std::size_t k = 1; k <= store.size(); ++k) {
        SCOPED_TRACE("failing call " + std::to_string(k) + ": " + stepOf(store[k - 1]));
        // An ASSERT that fails in there leaves only that function, so the remaining calls are
        // still tried; the trace tells which round a failure belongs to.
        failStoreAt(store, k, error, lasts);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, StoreFaults,
                         ::testing::Combine(::testing::Values(ENOSPC, EIO),
                                            ::testing::Values(FaultLasts::Once,
                                                              FaultLasts::FromThenOn)));

// A store that failed is tried again without any new change: once room has
// come back, what memory held reaches the file.
TEST_F(SettingsFileTest, AFailedStoreIsStoredWhenTriedAgainOnceThereIsRoom) {
    writeFile(path(), handWritten);
    // Set before the file is opened, but it touches writes alone, so the hand-written text is
    // still read normally.
    fs.failCall(FileCall::Write, 1, ENOSPC, FaultLasts::FromThenOn);
    SettingsFile ini = settings();
    EXPECT_FALSE(ini.retryStore()) << "nothing failed yet";
    ini.open("vnt.ini");
    ini.writeReal("stats", "TotalRounds", 8);
    EXPECT_FALSE(ini.close());
    EXPECT_TRUE(ini.storeFailing());
    EXPECT_FALSE(ini.retryStore()) << "still no room";
    fs.clearFaults();
    // No value was written since the failed close(), so the service itself must remember that a
    // store is still owed.
    EXPECT_TRUE(ini.retryStore());
    EXPECT_FALSE(ini.storeFailing());
    EXPECT_EQ(IniDocument::parse(readFile(path())).get("stats", "TotalRounds"), "8");
    ASSERT_EQ(errors().size(), 1u) << said.str();
    EXPECT_THAT(errors()[0], ::testing::HasSubstr("The disk is full"));
}

// Takes WithParamInterface and not TestWithParam, because SettingsFileTest already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class ReadOnlyPlace : public SettingsFileTest,
                      public ::testing::WithParamInterface<std::tuple<FileCall, int>> {};

TEST_P(ReadOnlyPlace, KeepsValuesInMemoryAndSaysSoOnce) {
    const auto [call, error] = GetParam();
    writeFile(path(), handWritten);
    fs.failCall(call, 1, error, FaultLasts::FromThenOn);
    SettingsFile ini = settings();
    for (int run = 1; run <= 3; ++run) {
        ini.open("vnt.ini");
        // Writes 4, 5 and 6, a new value each time, so every close() has something to store and
        // fails anew. Three failures must still give one error line.
        ini.writeReal("stats", "TotalRounds", 3 + run);
        EXPECT_FALSE(ini.close());
    }
    EXPECT_EQ(ini.readReal("stats", "TotalRounds", 0), 6);
    EXPECT_EQ(readFile(path()), handWritten);
    ASSERT_EQ(errors().size(), 1u) << said.str();
    EXPECT_THAT(errors()[0], ::testing::HasSubstr(std::strerror(error)));
}

INSTANTIATE_TEST_SUITE_P(Errors, ReadOnlyPlace,
                         ::testing::Combine(::testing::Values(FileCall::OpenForWrite,
                                                              FileCall::MakeDirectories),
                                            ::testing::Values(EROFS, EACCES)));

TEST_F(SettingsFileTest, ReadOnlyDirectoryOnTheRealFileSystem) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "running as root, which ignores permission bits; "
                        "ReadOnlyPlace covers this through the fault file system";
    }
    writeFile(path(), handWritten);
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    SettingsFile ini = settings();
    ini.open("vnt.ini");
    ini.writeReal("stats", "TotalRounds", 4);
    EXPECT_FALSE(ini.close());
    // Put back before the checks, so that the directory can be emptied again at the end of the
    // test. The checks since the first chmod are EXPECTs, which do not return early, so this line
    // is reached even when they fail.
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(readFile(path()), handWritten);
    EXPECT_THAT(namesIn(dir.path()), ::testing::ElementsAre("vnt.ini"));
    EXPECT_EQ(errors().size(), 1u) << said.str();
}

class UnreadableFile : public SettingsFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnreadableFile, IsNeverOverwritten) {
    writeFile(path(), handWritten);
    // Lasting, so that the second open() below cannot succeed in reading either.
    fs.failCall(FileCall::ReadAll, 1, GetParam(), FaultLasts::FromThenOn);
    SettingsFile ini = settings();
    ini.open("vnt.ini");
    EXPECT_EQ(ini.readReal("stats", "TotalRounds", 999), 999) << "defaults, as for no file";
    ini.writeReal("stats", "TotalRounds", 4);
    EXPECT_FALSE(ini.close());
    ini.open("vnt.ini");
    ini.writeReal("stats", "TotalRounds", 5);
    EXPECT_FALSE(ini.close());

    EXPECT_EQ(readFile(path()), handWritten);
    // Both counts must be zero for the sum to be: the store is given up before it touches the
    // disk, because writing would replace contents the service has never seen.
    EXPECT_EQ(fs.calls(FileCall::OpenForWrite) + fs.calls(FileCall::Rename), 0);
    EXPECT_EQ(ini.readReal("stats", "TotalRounds", 0), 5);
    ASSERT_EQ(linesTagged(said.str(), "error").size(), 1u) << said.str();
    EXPECT_THAT(said.str(), ::testing::HasSubstr(path()));
    EXPECT_THAT(said.str(), ::testing::HasSubstr(std::strerror(GetParam())));
    EXPECT_THAT(said.str(), ::testing::HasSubstr("not saving"));
}

INSTANTIATE_TEST_SUITE_P(Errors, UnreadableFile, ::testing::Values(EACCES, EIO, EISDIR));

}  // namespace
