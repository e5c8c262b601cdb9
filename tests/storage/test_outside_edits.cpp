// The settings file changed by someone else while the app runs (a person
// with an editor, another program): each open sees the file as it is on the
// disk, in memory and on the real file system, a store after an edit keeps
// it, and one copy of the app at a time holds the settings folder.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/settings_file.hpp"
#include "platform/posix/posix_file_system.hpp"
#include "storage/settings_ini.hpp"
#include "storage/settings_keys.hpp"
#include "storage/workout_records.hpp"
#include "support/fault_file_system.hpp"
#include "support/log_lines.hpp"
#include "support/memory_file_system.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"
#include "util/log.hpp"

namespace vantora {
namespace {

using platform::IniDocument;
using platform::SettingsFile;
using testing::FaultFileSystem;
using testing::FaultLasts;
using testing::FileCall;

enum class Disk { Memory, Real };

std::ostream& operator<<(std::ostream& out, Disk d) {
    return out << (d == Disk::Memory ? "Memory" : "Real");
}

// The second of every modification time here; edits differ from each other
// by nanoseconds at most.
constexpr std::int64_t kSecond = 1'700'000'000;

// The settings folder on either disk, and the hands of someone editing the
// file from outside the app.
class Outside {
public:
    explicit Outside(Disk disk) : disk_(disk) {}

    platform::FileSystem& fs() {
        if (disk_ == Disk::Memory) return memory_;
        return platform::posixFileSystem();
    }
    std::string dir() const { return disk_ == Disk::Memory ? "/mem/settings" : real_.path(); }
    std::string path() const { return dir() + "/vnt.ini"; }
    std::string text() {
        std::string bytes;
        fs().readAll(path(), bytes);
        return bytes;
    }

    // Writes over the file where it is (its inode stays), modified at
    // `nanos` into kSecond.
    void writeInPlace(const std::string& bytes, long nanos) {
        if (disk_ == Disk::Memory) {
            memory_.setClock(kSecond * 1'000'000'000 + nanos);
            memory_.edit(path(), bytes);
            return;
        }
        testing::writeFile(path(), bytes);
        setModified(path(), nanos);
    }
    // A new file put in its place by a rename, as most editors save.
    void replace(const std::string& bytes, long nanos) {
        if (disk_ == Disk::Memory) {
            memory_.setClock(kSecond * 1'000'000'000 + nanos);
            memory_.put(path(), bytes);
            return;
        }
        testing::writeFile(path() + ".new", bytes);
        setModified(path() + ".new", nanos);
        ASSERT_EQ(std::rename((path() + ".new").c_str(), path().c_str()), 0);
    }
    void remove() { fs().unlink(path()); }

private:
    static void setModified(const std::string& file, long nanos) {
        const timespec times[2] = {{0, UTIME_OMIT}, {kSecond, nanos}};
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    }

    Disk disk_;
    testing::MemoryFileSystem memory_;
    testing::TempDir real_;
};

// What the first read finds, and an edit of the same size.
const std::string kFirst = "[s]\nk=1\n[r]\nname=a\n";
const std::string kEdited = "[s]\nk=2\n[r]\nname=b\n";

struct EditCase {
    const char* name;
    void (*apply)(Outside&);
    double k;  // what the next open reads
};

std::ostream& operator<<(std::ostream& out, const EditCase& c) { return out << c.name; }

// Each edit differs from the first file in one part of its stamp only.
const EditCase kEdits[] = {
    {"LongerInPlaceSameTime",
     [](Outside& o) { o.writeInPlace("[s]\nk=3\n[r]\nname=longer\n", 100); }, 3},
    {"SameSizeSameSecondInPlace", [](Outside& o) { o.writeInPlace(kEdited, 101); }, 2},
    {"SameSizeAndTimeByRename", [](Outside& o) { o.replace(kEdited, 100); }, 2},
    // A file removed while the app runs is what the app holds: it stays, and
    // the next store puts it back whole.
    {"Removed", [](Outside& o) { o.remove(); }, 1},
};

// One test's settings folder on one disk, with the calls counted and the
// log the user would read.
class Scene {
public:
    explicit Scene(Disk disk) : outside(disk), fs(outside.fs()) {}
    std::unique_ptr<SettingsFile> settings() {
        return std::make_unique<SettingsFile>(outside.dir(), fs, log);
    }
    std::vector<std::string> lines() const { return testing::linesOf(said.str()); }

    Outside outside;
    FaultFileSystem fs;
    std::ostringstream said;
    platform::Log log{said};
};

class Edits : public ::testing::TestWithParam<std::tuple<Disk, EditCase>> {};

TEST_P(Edits, AnEditBetweenTwoOpensIsTakenAndAStoreAfterItKeepsIt) {
    const auto& [disk, edit] = GetParam();
    Scene scene(disk);
    scene.outside.writeInPlace(kFirst, 100);
    auto ini = scene.settings();
    ini->open("vnt.ini");
    EXPECT_EQ(ini->readReal("s", "k", 999), 1);
    ini->close();
    ini->open("vnt.ini");
    EXPECT_EQ(scene.fs.calls(FileCall::ReadAll), 1) << "an unchanged file is not read again";
    ini->close();

    edit.apply(scene.outside);
    ini->open("vnt.ini");
    EXPECT_EQ(ini->readReal("s", "k", 999), edit.k);
    EXPECT_TRUE(ini->sectionExists("r"));
    ini->writeReal("s", "saved", 7);
    EXPECT_TRUE(ini->close());
    EXPECT_EQ(scene.fs.calls(FileCall::ReadAll), 2);

    const IniDocument stored = IniDocument::parse(scene.outside.text());
    EXPECT_EQ(stored.get("s", "saved"), "7");
    EXPECT_EQ(stored.get("s", "k"), platform::formatReal(edit.k));
    EXPECT_TRUE(stored.hasSection("r"));
    // Its own store is no outside edit: the next open reads nothing.
    ini->open("vnt.ini");
    EXPECT_EQ(scene.fs.calls(FileCall::ReadAll), 2);
    EXPECT_EQ(scene.said.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Disks, Edits,
                         ::testing::Combine(::testing::Values(Disk::Memory, Disk::Real),
                                            ::testing::ValuesIn(kEdits)),
                         [](const auto& info) {
                             std::ostringstream name;
                             name << std::get<0>(info.param) << "_" << std::get<1>(info.param).name;
                             return name.str();
                         });

class OnEitherDisk : public ::testing::TestWithParam<Disk> {};

// The values a failed store could not put on the disk go over the edited
// file when it is read again, and the next store writes both.
TEST_P(OnEitherDisk, AStoreThatFailedKeepsItsValuesOverAnEdit) {
    Scene scene(GetParam());
    scene.outside.writeInPlace(kFirst, 100);
    auto ini = scene.settings();
    ini->open("vnt.ini");
    ini->writeReal("s", "k", 4);
    scene.fs.failCall(FileCall::Rename, 1, ENOSPC);
    EXPECT_FALSE(ini->close());
    scene.outside.writeInPlace(kEdited, 200);

    ini->open("vnt.ini");
    EXPECT_EQ(ini->readReal("s", "k", 999), 4) << "memory keeps the value it could not store";
    EXPECT_EQ(ini->readString("r", "name", ""), "b");
    EXPECT_TRUE(ini->close());
    const IniDocument stored = IniDocument::parse(scene.outside.text());
    EXPECT_EQ(stored.get("s", "k"), "4");
    EXPECT_EQ(stored.get("r", "name"), "b");
    EXPECT_THAT(scene.lines(),
                ::testing::ElementsAre(::testing::HasSubstr("settings cannot be saved"),
                                       ::testing::HasSubstr("info: settings saved")));
}

// The same rule as for a file unreadable from the start: it is never
// overwritten in this run, and the app goes on with what it holds.
TEST_P(OnEitherDisk, AFileThatBecomesUnreadableIsLeftAsItIs) {
    Scene scene(GetParam());
    scene.outside.writeInPlace(kFirst, 100);
    auto ini = scene.settings();
    ini->open("vnt.ini");
    ini->close();
    scene.outside.writeInPlace(kEdited, 200);
    scene.fs.failCall(FileCall::ReadAll, 1, EACCES, FaultLasts::FromThenOn);
    for (double value : {8, 9}) {
        ini->open("vnt.ini");
        EXPECT_EQ(ini->readReal("s", "k", 999), value == 8 ? 1 : 8) << "memory, not defaults";
        ini->writeReal("s", "k", value);
        EXPECT_FALSE(ini->close());
    }
    EXPECT_EQ(scene.outside.text(), kEdited);
    EXPECT_THAT(scene.lines(), ::testing::ElementsAre(::testing::AllOf(
                                   ::testing::HasSubstr("error: cannot read the settings file"),
                                   ::testing::HasSubstr("the settings in memory"),
                                   ::testing::HasSubstr("not saving"))));
}

TEST_P(OnEitherDisk, OneHolderOfTheFolderAtATime) {
    Scene scene(GetParam());
    auto first = scene.settings();
    auto second = scene.settings();
    EXPECT_EQ(first->lockDirectory("vnt.lock"), SettingsFile::Lock::Held);
    EXPECT_EQ(first->lockDirectory("vnt.lock"), SettingsFile::Lock::Held) << "held already";
    EXPECT_EQ(second->lockDirectory("vnt.lock"), SettingsFile::Lock::HeldElsewhere);
    first.reset();
    EXPECT_EQ(second->lockDirectory("vnt.lock"), SettingsFile::Lock::Held);
    EXPECT_EQ(scene.said.str(), "");
}

TEST_P(OnEitherDisk, ALockThatCannotBeTakenIsSaidOnceAndTheAppGoesOn) {
    Scene scene(GetParam());
    scene.fs.failCall(FileCall::Lock, 1, EROFS, FaultLasts::FromThenOn);
    auto ini = scene.settings();
    EXPECT_EQ(ini->lockDirectory("vnt.lock"), SettingsFile::Lock::Unavailable);
    EXPECT_EQ(ini->lockDirectory("vnt.lock"), SettingsFile::Lock::Unavailable);
    EXPECT_THAT(scene.lines(), ::testing::ElementsAre(::testing::AllOf(
                                   ::testing::HasSubstr("warning: cannot take the lock"),
                                   ::testing::HasSubstr(scene.outside.dir() + "/vnt.lock"))));
}

// The app's own reads: the editor and Start read the current workout's
// record again, and see what was edited since; the writer of the general
// values leaves the edited record as it is.
TEST_P(OnEitherDisk, TheEditorAndStartReadAnEditedRecord) {
    Outside outside(GetParam());
    testing::TestApp app(outside.dir(), outside.fs());
    app.startUp();
    const std::string record = "workoutdata" + std::to_string(int(app.st().varWorkoutId));
    auto editRecord = [&](double frequency, long nanos) {
        IniDocument doc = IniDocument::parse(outside.text());
        doc.set(record, "shout_one", platform::formatReal(frequency));
        outside.writeInPlace(doc.serialize(), nanos);
    };
    const double before = loadedFrequencies(app.st()).at(0);
    const double edited = before == 3 ? 4 : 3;
    editRecord(edited, 100);

    app.st().varTotalPunches = 1234;
    scrWriteIni(app.ctx());
    const IniDocument stored = IniDocument::parse(outside.text());
    EXPECT_EQ(stored.get(record, "shout_one"), platform::formatReal(edited));
    EXPECT_EQ(stored.get("stats", "TotalPunches"), "1234");
    EXPECT_EQ(loadedFrequencies(app.st()).at(0), before) << "a store reads no record";

    app.open(ScreenId::rmEdit);
    EXPECT_EQ(loadedFrequencies(app.st()).at(0), edited);

    app.open(ScreenId::rmMain);
    editRecord(edited + 1, 200);
    app.tap("objStartButton");
    EXPECT_EQ(app.st().varRoundTimerRunning, 1);
    EXPECT_EQ(loadedFrequencies(app.st()).at(0), edited + 1);
    EXPECT_EQ(app.logText(), "");
}

// A settings file removed while the app runs loses nothing: the next store
// writes the whole file again, so the next start is no first use and keeps
// the statistics and the workout records.
TEST_P(OnEitherDisk, AFileRemovedWhileTheAppRunsIsStoredWholeAgain) {
    Outside outside(GetParam());
    std::string record;
    {
        testing::TestApp app(outside.dir(), outside.fs());
        app.startUp();
        record = "workoutdata" + std::to_string(int(app.st().varWorkoutId));
        app.st().varTotalPunches = 1234;
        scrWriteIni(app.ctx());
        const std::string whole = outside.text();
        outside.remove();
        app.st().varTotalPunches = 1235;
        scrWriteIni(app.ctx());
        const IniDocument stored = IniDocument::parse(outside.text());
        EXPECT_EQ(stored.get("firstuse", "initialized"),
                  IniDocument::parse(whole).get("firstuse", "initialized"));
        EXPECT_TRUE(stored.hasSection(record));
        EXPECT_EQ(stored.get("stats", "TotalPunches"), "1235");
    }
    testing::TestApp again(outside.dir(), outside.fs());
    again.startUp();
    EXPECT_EQ(again.st().varTotalPunches, 1235);
    EXPECT_TRUE(IniDocument::parse(outside.text()).hasSection(record));
}

INSTANTIATE_TEST_SUITE_P(Disks, OnEitherDisk, ::testing::Values(Disk::Memory, Disk::Real),
                         [](const auto& info) {
                             std::ostringstream name;
                             name << info.param;
                             return name.str();
                         });

}  // namespace
}  // namespace vantora
