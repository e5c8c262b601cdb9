// The desktop program's commands on the app's data, run as a user runs them:
// the training log and the settings exported to a file and imported from
// one; a file that is no log or no whole settings file refused with its line
// and why, leaving what is kept as it was; nothing done while the app runs on
// the same folder.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sdl/program_run.hpp"
#include "sdl/sdl_test_support.hpp"

namespace {

namespace fs = std::filesystem;
namespace sdltest = vantora::sdltest;
using sdltest::Outcome;

// Four columns describe the workout and fourteen hold its counts, so a row has 18 fields. The
// tests compare whole files with these strings byte for byte, the CR LF line ends included.
const std::string kHeader =
    "start,seconds,rounds,workout,Punches,Kicks,Elbows,Knees,JumpingJacksTime,CrunchesTime,"
    "PlankTime,PushUpsTime,JumpingSquatsTime,SideBridgeTime,LegRaisesTime,LungesTime,Shoots,"
    "Sprawls\r\n";
const std::string kMonday =
    "2027-01-04T06:30:00+01:00,600,3,Boxing,120,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
// The workout's name holds a comma, so it stands in quotes; the export must put them back for the
// files to compare equal.
const std::string kTuesday =
    "2027-01-05T18:00:00+01:00,900,5,\"Kick Boxing, Drill\",80,40,0,0,0,0,0,0,0,0,0,0,0,0\r\n";

// One test's files. What is imported and exported lies directly in the folder, what the program
// keeps in settings/ below it, so the two cannot be mixed up; all of it is deleted with `dir`.
struct Folder {
    sdltest::TempDir dir;
    fs::path file(const std::string& name) const { return dir.path() / name; }
    // Runs one command to its end. `file` is a bare name in this folder, handed over as a full
    // path, so the working directory does not matter.
    Outcome run(const std::string& option, const std::string& file) const {
        return sdltest::runProgram(VANTORA_APP_BINARY,
                                   {"--settings-dir", (dir.path() / "settings").string(), option,
                                    (dir.path() / file).string()});
    }
    // A log that is missing reads as an empty string, which differs from even a bare header.
    std::string history() const { return sdltest::readFile(dir.path() / "settings/history.csv"); }
};

TEST(DataCommands, AnImportedLogIsAddedOnceAndExportedWhole) {
    Folder f;
    sdltest::writeFile(f.file("mine.csv"), kHeader + kMonday + kTuesday);
    Outcome first = f.run("--import-history", "mine.csv");
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("Imported 2 workouts"), std::string::npos) << first.out;
    // Only the row that is in the log already: it must be counted as known and not be added a
    // second time.
    sdltest::writeFile(f.file("again.csv"), kHeader + kTuesday);
    Outcome again = f.run("--import-history", "again.csv");
    EXPECT_NE(again.out.find("Imported 0 workouts from"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("(1 was in the training log already)"), std::string::npos)
        << again.out;
    EXPECT_EQ(f.history(), kHeader + kMonday + kTuesday);
    Outcome exported = f.run("--export-history", "out.csv");
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(sdltest::readFile(f.file("out.csv")), kHeader + kMonday + kTuesday);
}

TEST(DataCommands, AFileThatIsNoLogIsRefusedWithItsLineAndNothingChanges) {
    struct Case {
        const char* what;
        std::string text;
        const char* said;
    };
    const std::vector<Case> cases{
        {"another program's file", "name,value\r\nx,1\r\n", "line 1: it is no training log"},
        {"a negative count",
         kHeader + kTuesday + "2027-01-06T06:30:00+01:00,60,1,B,-3,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n",
         "line 3: \"Punches\" is negative. Nothing was imported."},
        {"a date that is none",
         kHeader + "2027-02-30T06:30:00+01:00,60,1,B,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n",
         "line 2: \"2027-02-30T06:30:00+01:00\" is no date and time"},
    };
    for (const Case& c : cases) {
        Folder f;
        sdltest::writeFile(f.file("mine.csv"), kHeader + kMonday);
        // The log must hold Monday before the bad file comes, else the last check could not tell
        // "unchanged" from "emptied".
        ASSERT_EQ(f.run("--import-history", "mine.csv").status, 0);
        sdltest::writeFile(f.file("bad.csv"), c.text);
        Outcome refused = f.run("--import-history", "bad.csv");
        EXPECT_EQ(refused.status, 1) << c.what;
        EXPECT_NE(refused.err.find(c.said), std::string::npos) << c.what << ": " << refused.err;
        EXPECT_EQ(f.history(), kHeader + kMonday) << c.what;
    }
}

TEST(DataCommands, SettingsReplaceTheFileOnlyWhenWhole) {
    Folder f;
    // A short run makes the settings file that the rest of the test exports, spoils and changes.
    Outcome made = sdltest::runProgram(
        VANTORA_APP_BINARY, {"--settings-dir", f.file("settings").string(), "--frames", "40"});
    ASSERT_EQ(made.status, 0) << made.err;
    ASSERT_EQ(f.run("--export-settings", "saved.ini").status, 0);
    const std::string saved = sdltest::readFile(f.file("saved.ini"));
    EXPECT_EQ(saved, sdltest::readFile(f.file("settings/vnt.ini")));
    // The first file is well formed but has one section only; the second is the whole file with
    // two bytes that UTF-8 does not allow, on a line put in after byte 40. Substr throws if the
    // saved file is shorter than that.
    for (const std::string& bad : {std::string("[intensity]\nIntensity=5\n"),
                                   saved.substr(0, 40) + "\xff\xfe\n" + saved.substr(40)}) {
        sdltest::writeFile(f.file("bad.ini"), bad);
        Outcome refused = f.run("--import-settings", "bad.ini");
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("The settings were not changed."), std::string::npos)
            << refused.err;
        EXPECT_EQ(sdltest::readFile(f.file("settings/vnt.ini")), saved);
    }
    std::string changed = saved;
    // 11 is the length of "Intensity=1", so just that text makes way for the new value. Were it
    // not in the file, find() would give npos and replace() would throw.
    changed.replace(changed.find("Intensity=1"), 11, "Intensity=2.5");
    sdltest::writeFile(f.file("changed.ini"), changed);
    Outcome imported = f.run("--import-settings", "changed.ini");
    EXPECT_EQ(imported.status, 0) << imported.err;
    // The file is kept exactly as imported, with nothing rewritten or reordered.
    EXPECT_EQ(sdltest::readFile(f.file("settings/vnt.ini")), changed);
}

TEST(DataCommands, NothingIsDoneWhileTheAppRunsOnTheFolder) {
    Folder f;
    sdltest::RunningProgram app(VANTORA_APP_BINARY,
                                {"--settings-dir", f.file("settings").string()});
    // The settings file shows that the app is up and has the folder. Without this wait the import
    // could get there first and succeed.
    ASSERT_TRUE(sdltest::waitUntil([&] { return fs::exists(f.file("settings/vnt.ini")); }));
    sdltest::writeFile(f.file("mine.csv"), kHeader + kMonday);
    Outcome refused = f.run("--import-history", "mine.csv");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("already running"), std::string::npos) << refused.err;
    // The import is refused before it writes: not even an empty log is left behind.
    EXPECT_FALSE(fs::exists(f.file("settings/history.csv")));
    app.signal(SIGTERM);
    // Status 0 shows that the refused command did not disturb the running app, which still closes
    // normally.
    EXPECT_EQ(app.finish().status, 0);
}

}  // namespace
