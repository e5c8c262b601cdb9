// The general part of the settings file: what the first use writes, what the
// read takes (and its defaults), and that a second launch changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/settings_file.hpp"
#include "storage/settings_ini.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

// One key of the settings file together with its section. Flattened this way, the whole file can
// be compared as a single vector, where order counts as much as content.
struct Entry {
    std::string section, key, value;
    // Compares section, key and value, all as text, so "1" and "1.0" would count as different. The
    // vector comparison and the std::find below both rely on it.
    bool operator==(const Entry&) const = default;
};

// GoogleTest uses this to print entries when a comparison fails, so a mismatch shows as a line
// like [rate] ratetrigger=60 and not as raw bytes.
std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << "[" << e.section << "] " << e.key << "=" << e.value;
}

// Every key of the file but the workout records, in file order.
std::vector<Entry> generalEntries(const std::string& bytes) {
    std::vector<Entry> entries;
    const auto doc = platform::IniDocument::parse(bytes);
    for (const auto& section : doc.sections()) {
        // rfind with position 0 can only match at the start, so this is a prefix test:
        // "workoutdata0" is skipped, while "workoutid" and "currentworkoutid" stay in.
        if (section.name.rfind("workoutdata", 0) == 0) continue;
        // A section without keys adds nothing here, so an empty section would go unnoticed by the
        // comparison.
        for (const auto& [key, value] : section.entries)
            entries.push_back({section.name, key, value});
    }
    return entries;
}

// The first-use file as a user finds it on disk, written out independently of
// the app's key table.
std::vector<Entry> expectedFirstUse() {
    // The order of the rows is part of the expectation: the vectors are compared element by
    // element, so a new key has to be added here at the position where the app writes it.
    std::vector<Entry> e = {
        {"firstuse", "initialized", "1"},
        {"rate", "ratestatus", "unrated"},
        {"rate", "ratetrigger", "60"},
        {"workoutid", "workoutid", "14"},
        {"roundlength", "RoundMinuteTens", "0"},
        {"roundlength", "RoundMinuteOnes", "5"},
        {"roundlength", "RoundSecondTens", "0"},
        {"roundlength", "RoundSecondOnes", "0"},
        {"restlength", "RestMinuteTens", "0"},
        {"restlength", "RestMinuteOnes", "1"},
        {"restlength", "RestSecondTens", "0"},
        {"restlength", "RestSecondOnes", "0"},
        {"intensity", "Intensity", "1"},
        {"roundquantity", "RoundQuantity", "3"},
        {"startofround", "StartOfRoundToggle", "1"},
        {"startofround", "StartOfRoundSound", "sndBoxingStartOfRound"},
        {"endofround", "EndOfRoundToggle", "1"},
        {"endofround", "EndOfRoundSound", "sndBoxingEndOfRound"},
        {"endofroundwarning", "EndOfRoundWarningToggle", "1"},
        {"endofroundwarning", "EndOfRoundWarningSound", "sndBoxingEndOfRoundWarning"},
        {"endofroundwarning", "EndOfRoundMinuteTens", "0"},
        {"endofroundwarning", "EndOfRoundMinuteOnes", "0"},
        {"endofroundwarning", "EndOfRoundSecondTens", "1"},
        {"endofroundwarning", "EndOfRoundSecondOnes", "0"},
        {"endofrestwarning", "EndOfRestWarningToggle", "1"},
        {"endofrestwarning", "EndOfRestWarningSound", "sndBoxingEndOfRestWarning"},
        {"endofrestwarning", "EndOfRestMinuteTens", "0"},
        {"endofrestwarning", "EndOfRestMinuteOnes", "0"},
        {"endofrestwarning", "EndOfRestSecondTens", "1"},
        {"endofrestwarning", "EndOfRestSecondOnes", "0"},
        {"repeatingchime", "RepeatingChimeToggle", "1"},
        {"repeatingchime", "RepeatingChimeSound", "sndBoxingRepeatingChime"},
        {"repeatingchime", "RepeatingChimeMinuteTens", "0"},
        {"repeatingchime", "RepeatingChimeMinuteOnes", "0"},
        {"repeatingchime", "RepeatingChimeSecondTens", "3"},
        {"repeatingchime", "RepeatingChimeSecondOnes", "0"},
        {"volume", "Master", "100"},
        {"volume", "Voice", "100"},
        {"volume", "Cues", "100"},
        {"display", "ShowCall", "1"},
        {"display", "FlashOnCues", "0"},
        {"display", "Vibrate", "1"},
        {"getready", "Seconds", "0"},
        {"currentworkoutid", "WorkoutID", "1"},
    };
    // The outer loop is the group, so all 16 Total keys come before the 16 Last keys: TotalRounds
    // to TotalSprawls, then LastRounds to LastSprawls, 32 entries in all. Swapping the loops would
    // give TotalRounds, LastRounds and fail the order check.
    for (const char* group : {"Total", "Last"})
        for (const char* q :
             {"Rounds", "Minutes", "Punches", "Kicks", "Elbows", "Knees", "JumpingJacksTime",
              "CrunchesTime", "PlankTime", "PushUpsTime", "JumpingSquatsTime", "SideBridgeTime",
              "LegRaisesTime", "LungesTime", "Shoots", "Sprawls"})
            e.push_back({"stats", std::string(group) + q, "0"});
    return e;
}

TEST(FirstUse, WritesEveryGeneralKeyWithItsFirstUseValueInOrder) {
    TestApp app;
    app.startUp();
    EXPECT_EQ(generalEntries(app.iniText()), expectedFirstUse());
}

TEST(FirstUse, LoadsTheFirstUseState) {
    TestApp app;
    app.startUp();
    const AppState& st = app.st();
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    // The file holds two similar keys: 14 is the value of workoutid in [workoutid], not the 1
    // stored as WorkoutID in [currentworkoutid].
    EXPECT_EQ(st.varWorkoutId, 14);
    // Built from four stored digits: minute tens 0, minute ones 5, second tens 0 and second ones 0
    // give "05:00".
    EXPECT_EQ(st.varRoundLengthDisplay, "05:00");
    EXPECT_EQ(st.varRestLengthDisplay, "01:00");
    EXPECT_EQ(st.varIntensity, 1);
    EXPECT_EQ(st.varRoundQuantity, 3);
    EXPECT_EQ(st.varStartOfRoundSound, "sndBoxingStartOfRound");
    EXPECT_EQ(st.varEndOfRoundSound, "sndBoxingEndOfRound");
    EXPECT_EQ(st.varEndOfRoundWarningSound, "sndBoxingEndOfRoundWarning");
    EXPECT_EQ(st.varEndOfRestWarningSound, "sndBoxingEndOfRestWarning");
    EXPECT_EQ(st.varRepeatingChimeSound, "sndBoxingRepeatingChime");
    for (double toggle :
         {st.varStartOfRoundToggle, st.varEndOfRoundToggle, st.varEndOfRoundWarningToggle,
          st.varEndOfRestWarningToggle, st.varRepeatingChimeToggle})
        EXPECT_EQ(toggle, 1);
    EXPECT_EQ(st.varEndOfRoundLengthDisplay, "00:10");
    EXPECT_EQ(st.varEndOfRestLengthDisplay, "00:10");
    EXPECT_EQ(st.varRepeatingChimeLengthDisplay, "00:30");
    EXPECT_EQ(st.varRateStatus, "unrated");
    EXPECT_EQ(st.varRateTrigger, 60);
    // The same digits as a number of seconds: 5 minutes are 300, and the 1 minute of rest below is
    // 60.
    EXPECT_EQ(st.varCurrentRoundTime, 300);
    EXPECT_EQ(st.varCurrentRestTime, 60);
    // Not one of the keys listed in expectedFirstUse, so this start value does not come from the
    // general part of the file.
    EXPECT_EQ(st.varLastRoom, -1);
}

TEST(FirstUse, ASecondLaunchChangesNoByteAndLoadsWhatWasStored) {
    // Declared before both apps and so destroyed after them; the second launch finds the folder
    // the first one wrote to.
    testing::TempDir dir;
    std::string first;
    {
        // The inner block ends the first app before the second starts, so the second can know the
        // values only from the file.
        TestApp app(dir.path());
        app.startUp();
        app.st().varTotalPunches = 42;
        app.st().varLastKicks = 7.25;
        scrWriteIni(app.ctx());
        first = app.iniText();
    }
    TestApp again(dir.path());
    again.startUp();
    // Running frames after the start also catches a write that comes later than startUp, since the
    // bytes are compared only afterwards.
    again.runFrames(60);
    EXPECT_EQ(again.iniText(), first);
    EXPECT_EQ(again.st().varTotalPunches, 42);
    EXPECT_EQ(again.st().varLastKicks, 7.25);
}

// A file without the marker that holds none of the app's keys is new; one
// that holds some (its first section was damaged) keeps them, and only what
// it lacks gets its first-use value.
TEST(FirstUse, AFileWithoutTheMarkerKeepsTheKeysItHolds) {
    // The text of a file without the marker, then the total rounds, intensity and round quantity
    // expected after the start.
    struct Case {
        const char* text;
        double rounds, intensity, quantity;
    };
    // In the first case TotalRounds stands under [other], so it is not the app's key and all three
    // values are the first-use ones: 0, 1 and 3. In the second, 12 and 3.5 are kept and only the
    // missing round quantity is filled in with 3.
    for (const Case& c :
         {Case{"[other]\nTotalRounds=12\n", 0, 1, 3},
          Case{"[stats]\nTotalRounds=12\n[intensity]\nIntensity=3.5\n", 12, 3.5, 3}}) {
        testing::TempDir dir;
        testing::writeFile(dir.file("vnt.ini"), c.text);
        TestApp app(dir.path());
        app.startUp();
        EXPECT_EQ(app.st().varTotalRounds, c.rounds) << c.text;
        EXPECT_EQ(app.st().varIntensity, c.intensity) << c.text;
        EXPECT_EQ(app.st().varRoundQuantity, c.quantity) << c.text;
        const auto entries = generalEntries(app.iniText());
        // Both cases must end up with the marker in the file, whether its other values were kept
        // or newly written.
        EXPECT_NE(std::find(entries.begin(), entries.end(), Entry{"firstuse", "initialized", "1"}),
                  entries.end());
    }
}

// A file that has the marker and nothing else loads every read default, and
// the statistics' default of 999 minutes opens the rate prompt.
TEST(ReadDefaults, AMarkerAloneLoadsEveryReadDefault) {
    testing::TempDir dir;
    // With the marker present the first-use values are not filled in, and the read defaults differ
    // from them: intensity is 0 here and not 1, the rate trigger 30 and not 60.
    testing::writeFile(dir.file("vnt.ini"), "[firstuse]\ninitialized=1\n");
    TestApp app(dir.path());
    app.startUp();
    const AppState& st = app.st();
    EXPECT_EQ(st.varRoundLengthDisplay, "00:00");
    EXPECT_EQ(st.varRestLengthDisplay, "00:00");
    EXPECT_EQ(st.varIntensity, 0);
    EXPECT_EQ(st.varRoundQuantity, 0);
    EXPECT_EQ(st.varWorkoutId, 0);
    // The read default is 10 seconds, although the first use stores 30 for the same length.
    EXPECT_EQ(st.varRepeatingChimeLengthDisplay, "00:10");
    EXPECT_EQ(st.varEndOfRoundLengthDisplay, "00:10");
    EXPECT_EQ(st.varStartOfRoundSound, "snd3ABeeps");
    EXPECT_EQ(st.varEndOfRoundSound, "sndAAFBeeps");
    EXPECT_EQ(st.varEndOfRestWarningSound, "sndThreeSnare");
    EXPECT_EQ(st.varRateStatus, "error");
    EXPECT_EQ(st.varRateTrigger, 30);
    EXPECT_EQ(st.varTotalMinutes, 999);
    EXPECT_EQ(st.varLastSprawls, 999);
    EXPECT_EQ(st.varCurrentRoundTime, 0);
    // The status "error" does not count as finished, and 999 minutes are above the default trigger
    // of 30, so the prompt opens in place of the main screen.
    EXPECT_EQ(app.screenId(), ScreenId::rmRate);
}

TEST(ReadDefaults, AValueThatIsNotANumberReadsAsTheDefault) {
    testing::TempDir dir;
    // Three spellings: a word, "nan", which common number parsers accept, and an exponent form
    // that is a valid number.
    testing::writeFile(dir.file("vnt.ini"),
                       "[firstuse]\ninitialized=1\n[intensity]\nIntensity=fast\n"
                       "[roundquantity]\nRoundQuantity=nan\n[rate]\nratetrigger=2.5e1\n");
    TestApp app(dir.path());
    app.startUp();
    // The fallback is the read default 0, not the first-use value, which would be 1 here and 3 for
    // the round quantity.
    EXPECT_EQ(app.st().varIntensity, 0);
    EXPECT_EQ(app.st().varRoundQuantity, 0);
    // 2.5e1 is read in full as 25; a parser that stopped at the "e" would give 2.5.
    EXPECT_EQ(app.st().varRateTrigger, 25);
}

TEST(WriteIni, RealsReadBackAsTheSameNumbers) {
    testing::TempDir dir;
    {
        TestApp app(dir.path());
        app.startUp();
        // 12 minutes and 5 seconds as a fraction, which has no exact binary form and needs all 17
        // digits to read back as the same double.
        app.st().varTotalMinutes = 12.083333333333334;
        app.st().varIntensity = 0.1 * 3;  // 0.30000000000000004, as repeated steps give
        app.st().varLastPlankTime = 15 / 1.3;
        scrWriteIni(app.ctx());
        // The newline in the searched text makes sure that no further digits follow the expected
        // ones.
        EXPECT_NE(app.iniText().find("TotalMinutes=12.083333333333334\n"), std::string::npos);
    }
    TestApp again(dir.path());
    again.startUp();
    // EXPECT_EQ on doubles is exact, with no tolerance, so one digit too few in the file would
    // fail here.
    EXPECT_EQ(again.st().varTotalMinutes, 12.083333333333334);
    EXPECT_EQ(again.st().varIntensity, 0.1 * 3);
    EXPECT_EQ(again.st().varLastPlankTime, 15 / 1.3);
}

// The rate gate: only a total strictly above the threshold opens the
// prompt, and a finished prompt never opens again.
struct GateCase {
    // The values are kept as text because they are pasted into the file as they stand; the app
    // does the parsing.
    const char* status;
    const char* totalMinutes;
    const char* trigger;
    ScreenId screen;
};

class RateGate : public ::testing::TestWithParam<GateCase> {};

// The file holds only the marker, the two rate keys and the total, so the first screen is decided
// by the values of the case while everything else takes its read default.
TEST_P(RateGate, OpensTheFirstScreen) {
    const GateCase& c = GetParam();
    testing::TempDir dir;
    testing::writeFile(dir.file("vnt.ini"),
                       std::string("[firstuse]\ninitialized=1\n[rate]\nratestatus=") + c.status +
                           "\nratetrigger=" + c.trigger +
                           "\n[stats]\nTotalMinutes=" + c.totalMinutes + "\n");
    TestApp app(dir.path());
    app.startUp();
    EXPECT_EQ(app.screenId(), c.screen);
}

// The pair 60 and 60.01 against a trigger of 60 pins the strict comparison: equal stays on the
// main screen, slightly more opens the prompt. "later" and "error" open it like "unrated", and
// "done" keeps it shut even at 100000 minutes.
INSTANTIATE_TEST_SUITE_P(Cases, RateGate,
                         ::testing::Values(GateCase{"unrated", "60", "60", ScreenId::rmMain},
                                           GateCase{"unrated", "60.01", "60", ScreenId::rmRate},
                                           GateCase{"later", "91", "90", ScreenId::rmRate},
                                           GateCase{"error", "31", "30", ScreenId::rmRate},
                                           GateCase{"done", "100000", "60", ScreenId::rmMain},
                                           GateCase{"unrated", "0", "60", ScreenId::rmMain}));

}  // namespace
}  // namespace vantora
