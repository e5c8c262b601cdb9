// The workout records of the settings file: what the first use writes, how a
// record is loaded and stored whole, the restore of a workout's defaults, and
// records of ids that name no workout.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/settings_file.hpp"
#include "shouts/shout_catalogue.hpp"
#include "shouts/shout_pool.hpp"
#include "storage/workout_records.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;
using Section = platform::IniDocument::Section;
using Entries = std::vector<std::pair<std::string, std::string>>;

platform::IniDocument onDisk(const TestApp& app) {
    return platform::IniDocument::parse(app.iniText());
}

// The entries of one section, in file order; empty when it is missing.
Entries entriesOf(const platform::IniDocument& doc, const std::string& section) {
    for (const Section& s : doc.sections())
        if (s.name == section) return s.entries;
    return {};
}

std::string valueOf(const Entries& entries, const std::string& key) {
    for (const auto& [k, v] : entries)
        if (k == key) return v;
    return "<missing>";
}

std::string record(int id) { return "workoutdata" + std::to_string(id); }

// The whole file but one section.
std::string withoutSection(const std::string& bytes, const std::string& dropped) {
    std::string out;
    const auto doc = platform::IniDocument::parse(bytes);
    for (const Section& s : doc.sections()) {
        if (s.name == dropped) continue;
        out += "[" + s.name + "]\n";
        for (const auto& [k, v] : s.entries) out += k + "=" + v + "\n";
    }
    return out;
}

class Records : public ::testing::Test {
protected:
    void SetUp() override { app.startUp(); }
    std::vector<double>& loaded() { return app.st().arrWorkoutData.at(0); }

    TestApp app;
};

TEST_F(Records, FirstUseWritesTheSectionsInOrder) {
    std::vector<std::string> expected = {
        "firstuse",         "rate",           "workoutid",    "roundlength", "restlength",
        "intensity",        "roundquantity",  "startofround", "endofround",  "endofroundwarning",
        "endofrestwarning", "repeatingchime", "volume",       "display",     "getready",
        "currentworkoutid"};
    for (int id = 0; id < 24; ++id) expected.push_back(record(id));
    expected.push_back("stats");

    std::vector<std::string> names;
    const auto doc = onDisk(app);
    for (const Section& s : doc.sections()) names.push_back(s.name);
    EXPECT_EQ(names, expected);
}

// Every record holds its 68 keys in one order: the name, then the shouts by id.
TEST_F(Records, EveryRecordHasItsNameThenSixtySevenFrequencyKeys) {
    const auto doc = onDisk(app);
    for (int id = 0; id < 24; ++id) {
        SCOPED_TRACE(record(id));
        const Entries e = entriesOf(doc, record(id));
        ASSERT_EQ(e.size(), 68u);
        EXPECT_EQ(e[0], std::make_pair(std::string("workout_name"),
                                       app.st().arrWorkoutName[static_cast<std::size_t>(id)]));
        EXPECT_EQ(e[1].first, "shout_one");
        EXPECT_EQ(e[67].first, "shout_reaction_time_7");
        for (std::size_t i = 0; i < 67; ++i) EXPECT_EQ(e[i + 1].first, shoutSettingsKey(i));
    }
}

TEST_F(Records, FirstUseRecordOfWorkoutFiveHoldsItsNameAndDefaults) {
    const Entries e = entriesOf(onDisk(app), "workoutdata5");
    EXPECT_EQ(valueOf(e, "workout_name"), "Punching Combinations, Movement,#Punches and Exercises");
    EXPECT_EQ(valueOf(e, "shout_one"), "4");
    EXPECT_EQ(valueOf(e, "shout_two"), "7");
    EXPECT_EQ(valueOf(e, "shout_left_hook_right_straight"), "3");
    EXPECT_EQ(valueOf(e, "shout_uppercut"), "2");
    EXPECT_EQ(valueOf(e, "shout_lunges"), "1");
    EXPECT_EQ(valueOf(e, "shout_move"), "3");
    EXPECT_EQ(valueOf(e, "shout_clinch"), "0");
    EXPECT_EQ(valueOf(e, "shout_duck"), "3");
    EXPECT_EQ(valueOf(e, "shout_five"), "0");
    double sum = 0;
    for (std::size_t i = 1; i < e.size(); ++i) sum += std::stod(e[i].second);
    EXPECT_EQ(sum, 52);
}

TEST_F(Records, FirstUseRecordOfBellsOnlyHoldsSixtySevenZeros) {
    const Entries e = entriesOf(onDisk(app), "workoutdata0");
    ASSERT_EQ(e.size(), 68u);
    EXPECT_EQ(e[0].second, "Bells Only");
    for (std::size_t i = 1; i < e.size(); ++i) EXPECT_EQ(e[i].second, "0") << e[i].first;
}

// Start-up loads the current workout (14 after first use).
TEST_F(Records, StartUpLoadsTheCurrentWorkout) {
    ASSERT_EQ(loaded().size(), 67u);
    EXPECT_EQ(loaded()[0], 4);
    EXPECT_EQ(loaded()[41], 2);
    EXPECT_EQ(loaded()[20], 0);
}

// Choosing one frequency stores the whole record from memory: every key,
// the catalogue name, and nothing of the other 23 records.
TEST_F(Records, WritingOneFrequencyRewritesTheWholeRecordOnly) {
    scrReadWorkoutData(app.ctx(), 3);
    // The file's record drifts from what was loaded: the store must not keep it.
    auto& ini = app.ini();
    ini.open("vnt.ini");
    ini.writeString("workoutdata3", "workout_name", "Renamed by hand");
    ini.writeReal("workoutdata3", "shout_two", 1);
    ini.close();
    const auto before = onDisk(app);

    loaded()[10] = 5;
    scrWriteWorkoutData(app.ctx(), 3);

    const auto after = onDisk(app);
    const Entries e = entriesOf(after, "workoutdata3");
    ASSERT_EQ(e.size(), 68u);
    EXPECT_EQ(e[0].second, "Punching Combinations, Movement#and Punches");
    EXPECT_EQ(valueOf(e, "shout_two"), "7");
    EXPECT_EQ(valueOf(e, "shout_back_kick"), "5");
    for (std::size_t i = 0; i < 67; ++i)
        EXPECT_EQ(e[i + 1].second, platform::formatReal(loaded()[i])) << e[i + 1].first;
    ASSERT_EQ(after.sections().size(), before.sections().size());
    for (std::size_t s = 0; s < after.sections().size(); ++s) {
        if (after.sections()[s].name == "workoutdata3") continue;
        EXPECT_EQ(after.sections()[s], before.sections()[s]) << after.sections()[s].name;
    }
}

TEST_F(Records, AStoredRecordLoadsBackAsWritten) {
    scrReadWorkoutData(app.ctx(), 9);
    loaded()[0] = 0;
    loaded()[66] = 9;
    scrWriteWorkoutData(app.ctx(), 9);
    const std::vector<double> stored = loaded();
    scrReadWorkoutData(app.ctx(), 1);
    EXPECT_NE(loaded(), stored);
    scrReadWorkoutData(app.ctx(), 9);
    EXPECT_EQ(loaded(), stored);
}

TEST_F(Records, RestoringWorkoutTwelveBringsItsDefaultsBackAndKeepsOtherEdits) {
    const Entries defaults12 = entriesOf(onDisk(app), "workoutdata12");
    for (int id : {12, 3}) {
        scrReadWorkoutData(app.ctx(), id);
        loaded()[0] = 9;
        loaded()[30] = 8;
        scrWriteWorkoutData(app.ctx(), id);
    }
    const Entries edited3 = entriesOf(onDisk(app), "workoutdata3");
    const std::vector<double> inMemory = loaded();

    app.st().varWorkoutId = 12;
    restoreCurrentWorkoutDefaults(app.ctx());

    EXPECT_EQ(entriesOf(onDisk(app), "workoutdata12"), defaults12);
    EXPECT_EQ(entriesOf(onDisk(app), "workoutdata3"), edited3);
    EXPECT_EQ(valueOf(edited3, "shout_jumping_jacks"), "8");
    EXPECT_EQ(loaded(), inMemory);  // the restore does not reload
}

// The default writer works inside the caller's open file: it stores nothing
// itself, and the caller's close does.
TEST_F(Records, TheDefaultWriterLeavesStoringToTheCaller) {
    const Entries defaults12 = entriesOf(onDisk(app), "workoutdata12");
    scrReadWorkoutData(app.ctx(), 12);
    loaded()[1] = 0;
    scrWriteWorkoutData(app.ctx(), 12);
    const std::string edited = app.iniText();

    app.ini().open("vnt.ini");
    scrDefaultWorkoutData(app.ctx(), 12);
    EXPECT_EQ(app.iniText(), edited);
    app.ini().close();
    EXPECT_EQ(entriesOf(onDisk(app), "workoutdata12"), defaults12);
}

// A restore for an id that names no workout writes nothing at all.
TEST_F(Records, RestoringAnIdOutsideTheCatalogueWritesNothing) {
    const std::string before = app.iniText();
    for (double id : {24.0, -1.0, 2.5, std::nan(""), 1e300}) {
        app.st().varWorkoutId = id;
        restoreCurrentWorkoutDefaults(app.ctx());
        EXPECT_EQ(app.iniText(), before) << id;
    }
}

// An id from a hand-edited file that names no workout still has a record of
// its own: "workoutdata" and the id as the file writes that number, with an
// empty name.
struct OddId {
    double id;
    const char* section;
};

std::ostream& operator<<(std::ostream& out, const OddId& c) { return out << c.section; }

class RecordOfOddId : public Records, public ::testing::WithParamInterface<OddId> {};

TEST_P(RecordOfOddId, IsStoredUnderItsOwnSectionWithAnEmptyName) {
    scrReadWorkoutData(app.ctx(), GetParam().id);
    EXPECT_EQ(loaded(), std::vector<double>(67, 9));
    loaded()[2] = 4;
    scrWriteWorkoutData(app.ctx(), GetParam().id);

    const Entries e = entriesOf(onDisk(app), GetParam().section);
    ASSERT_EQ(e.size(), 68u);
    EXPECT_EQ(e[0], std::make_pair(std::string("workout_name"), std::string()));
    EXPECT_EQ(valueOf(e, "shout_three"), "4");
    scrReadWorkoutData(app.ctx(), 1);
    scrReadWorkoutData(app.ctx(), GetParam().id);
    EXPECT_EQ(loaded()[2], 4);
}

INSTANTIATE_TEST_SUITE_P(Ids, RecordOfOddId,
                         ::testing::Values(OddId{24, "workoutdata24"}, OddId{-1, "workoutdata-1"},
                                           OddId{2.5, "workoutdata2.5"},
                                           OddId{1000000, "workoutdata1000000"}));

// A record removed by hand loads as 67 nines; the first store then writes
// a complete record with the catalogue name.
TEST(RecordsOnDisk, AMissingRecordLoadsNinesAndIsStoredWhole) {
    testing::TempDir dir;
    {
        TestApp first(dir.path());
        first.startUp();
    }
    testing::writeFile(dir.file("vnt.ini"),
                       withoutSection(testing::readFile(dir.file("vnt.ini")), "workoutdata7"));
    TestApp app(dir.path());
    app.startUp();
    scrReadWorkoutData(app.ctx(), 7);
    EXPECT_EQ(app.st().arrWorkoutData.at(0), std::vector<double>(67, 9));

    app.st().arrWorkoutData.at(0)[11] = 2;
    scrWriteWorkoutData(app.ctx(), 7);
    const Entries e = entriesOf(onDisk(app), "workoutdata7");
    ASSERT_EQ(e.size(), 68u);
    EXPECT_EQ(e[0].second, "Karate: Advanced Kicks");
    EXPECT_EQ(valueOf(e, "shout_front_kick"), "2");
    EXPECT_EQ(valueOf(e, "shout_reaction_time_7"), "9");
}

// A frequency outside 0 … 9 or between two whole numbers loads as the
// nearest one; a huge one builds 9 entries for its shout.
TEST(RecordsOnDisk, AHandEditedFrequencyLoadsAsTheNearestOneAndThePoolStaysBounded) {
    testing::TempDir dir;
    {
        TestApp first(dir.path());
        first.startUp();
    }
    std::string text = testing::readFile(dir.file("vnt.ini"));
    text += "[workoutdata14]\nshout_one=1e12\nshout_two=-2\nshout_three=2.5\n";
    testing::writeFile(dir.file("vnt.ini"), text);

    TestApp app(dir.path());
    app.startUp();
    const std::vector<double>& f = app.st().arrWorkoutData.at(0);
    EXPECT_EQ(f[0], 9);
    EXPECT_EQ(f[1], 0);
    EXPECT_EQ(f[2], 3);
    scrSetListShout(app.ctx(), 14);
    // Workout 14's 60 entries, of which "One" … "Four" gave 4 + 7 + 7 + 4,
    // now give 9 + 0 + 3 + 4.
    EXPECT_EQ(app.st().listShout.size(), 60u - 22u + 16u);
}

}  // namespace
}  // namespace vantora
