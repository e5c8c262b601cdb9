// Values that a hand-edited or damaged settings file holds outside what
// their key may hold, each read by the real start-up on the headless
// backend: the app takes the nearest value the key may hold (its read
// default when the text is no number at all, and for a volume any value
// outside 0 … 100), works with it, and its next write stores it. A valid
// file reads exactly as it stands.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/settings_file.hpp"
#include "shouts/shout_catalogue.hpp"
#include "shouts/workout_catalogue.hpp"
#include "storage/settings_ini.hpp"
#include "storage/workout_records.hpp"
#include "support/memory_file_system.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using platform::formatReal;
using platform::IniDocument;
using testing::MemoryFileSystem;
using testing::TestApp;
using S = AppState;

constexpr const char* kDir = "/mem/settings";
constexpr const char* kFile = "/mem/settings/vnt.ini";

struct Stored {
    std::string section, key, text;
};

// The file a first use writes, then with each of `changes` put in.
std::string firstUseWith(const std::vector<Stored>& changes) {
    MemoryFileSystem fs;
    {
        TestApp app(kDir, fs);
        app.startUp();
    }
    IniDocument doc = IniDocument::parse(*fs.contents(kFile));
    for (const Stored& s : changes) doc.set(s.section, s.key, s.text);
    return doc.serialize();
}

std::optional<std::string> storedText(const MemoryFileSystem& fs, std::string_view section,
                                      std::string_view key) {
    const IniDocument doc = IniDocument::parse(*fs.contents(kFile));
    const auto value = doc.get(section, key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

// A start-up on a first-use file whose one value was changed by hand.
class HandEdited {
public:
    explicit HandEdited(const std::vector<Stored>& changes) {
        fs.put(kFile, firstUseWith(changes));
        app.startUp();
    }
    MemoryFileSystem fs;
    TestApp app{kDir, fs};
};

struct RealCase {
    const char* section;
    const char* key;
    const char* stored;
    double S::*value;
    double read;
};

void PrintTo(const RealCase& c, std::ostream* out) {
    *out << "[" << c.section << "] " << c.key << "=" << c.stored;
}

class TamperedReal : public ::testing::TestWithParam<RealCase> {};

TEST_P(TamperedReal, ReadsAsTheNearestValueItMayHoldAndIsWrittenBackSo) {
    const RealCase& c = GetParam();
    HandEdited edited({{c.section, c.key, c.stored}});
    const double read = edited.app.st().*c.value;
    EXPECT_EQ(read, c.read);
    EXPECT_FALSE(std::signbit(read)) << "a value of 0 is written as 0, never as -0";
    scrWriteIni(edited.app.ctx());
    EXPECT_EQ(storedText(edited.fs, c.section, c.key), formatReal(c.read));
}

constexpr double kMostCount = 999'999'999;
constexpr double kMostMinutes = 99'999'999.99;
constexpr double kMostSeconds = 999'999.99;

INSTANTIATE_TEST_SUITE_P(
    Keys, TamperedReal,
    ::testing::Values(
        // The current workout: a whole id 0 … 23; no number reads as 0.
        RealCase{"workoutid", "workoutid", "24", &S::varWorkoutId, 23},
        RealCase{"workoutid", "workoutid", "-1", &S::varWorkoutId, 0},
        RealCase{"workoutid", "workoutid", "3.7", &S::varWorkoutId, 4},
        RealCase{"workoutid", "workoutid", "2.5", &S::varWorkoutId, 3},
        RealCase{"workoutid", "workoutid", "1e300", &S::varWorkoutId, 23},
        RealCase{"workoutid", "workoutid", "inf", &S::varWorkoutId, 23},
        RealCase{"workoutid", "workoutid", "-inf", &S::varWorkoutId, 0},
        RealCase{"workoutid", "workoutid", "nan", &S::varWorkoutId, 0},
        RealCase{"workoutid", "workoutid", "fourteen", &S::varWorkoutId, 0},
        RealCase{"workoutid", "workoutid", "-0", &S::varWorkoutId, 0},
        // Digits of time settings: 0 … 9, the second tens 0 … 5.
        RealCase{"roundlength", "RoundMinuteTens", "10", &S::varRoundMinuteTens, 9},
        RealCase{"roundlength", "RoundMinuteOnes", "-2", &S::varRoundMinuteOnes, 0},
        RealCase{"roundlength", "RoundSecondTens", "7", &S::varRoundSecondTens, 5},
        RealCase{"roundlength", "RoundSecondTens", "2.4", &S::varRoundSecondTens, 2},
        RealCase{"restlength", "RestSecondTens", "inf", &S::varRestSecondTens, 5},
        RealCase{"restlength", "RestSecondOnes", "12", &S::varRestSecondOnes, 9},
        RealCase{"endofroundwarning", "EndOfRoundSecondTens", "6", &S::varEndOfRoundSecondTens, 5},
        RealCase{"endofrestwarning", "EndOfRestMinuteOnes", "1e300", &S::varEndOfRestMinuteOnes, 9},
        RealCase{"repeatingchime", "RepeatingChimeSecondTens", "nan",
                 &S::varRepeatingChimeSecondTens, 1},
        RealCase{"repeatingchime", "RepeatingChimeSecondOnes", "-inf",
                 &S::varRepeatingChimeSecondOnes, 0},
        // The intensity: 0.1 … 9.9, any value between kept; no number reads as 0.
        RealCase{"intensity", "Intensity", "0", &S::varIntensity, 0.1},
        RealCase{"intensity", "Intensity", "-3", &S::varIntensity, 0.1},
        RealCase{"intensity", "Intensity", "0.05", &S::varIntensity, 0.1},
        RealCase{"intensity", "Intensity", "15", &S::varIntensity, 9.9},
        RealCase{"intensity", "Intensity", "inf", &S::varIntensity, 9.9},
        RealCase{"intensity", "Intensity", "nan", &S::varIntensity, 0},
        RealCase{"intensity", "Intensity", "2.35", &S::varIntensity, 2.35},
        // The rounds: a whole 1 … 99; no number reads as 0.
        RealCase{"roundquantity", "RoundQuantity", "0", &S::varRoundQuantity, 1},
        RealCase{"roundquantity", "RoundQuantity", "150", &S::varRoundQuantity, 99},
        RealCase{"roundquantity", "RoundQuantity", "2.5", &S::varRoundQuantity, 3},
        RealCase{"roundquantity", "RoundQuantity", "-inf", &S::varRoundQuantity, 1},
        RealCase{"roundquantity", "RoundQuantity", "nan", &S::varRoundQuantity, 0},
        // The cues' flags: 0 or 1.
        RealCase{"startofround", "StartOfRoundToggle", "2", &S::varStartOfRoundToggle, 1},
        RealCase{"startofround", "StartOfRoundToggle", "-1", &S::varStartOfRoundToggle, 0},
        RealCase{"endofround", "EndOfRoundToggle", "0.4", &S::varEndOfRoundToggle, 0},
        RealCase{"endofrestwarning", "EndOfRestWarningToggle", "0.5", &S::varEndOfRestWarningToggle,
                 1},
        RealCase{"repeatingchime", "RepeatingChimeToggle", "nan", &S::varRepeatingChimeToggle, 1},
        // The rate threshold: minutes, 0 up to the most the total minutes hold.
        RealCase{"rate", "ratetrigger", "-10", &S::varRateTrigger, 0},
        RealCase{"rate", "ratetrigger", "inf", &S::varRateTrigger, kMostMinutes},
        RealCase{"rate", "ratetrigger", "45.5", &S::varRateTrigger, 45.5},
        // The display settings and the get-ready seconds hold one of a few
        // values: any other reads as the default, not as the nearest.
        RealCase{"display", "ShowCall", "2", &S::varShowCall, 1},
        RealCase{"display", "ShowCall", "0", &S::varShowCall, 0},
        RealCase{"display", "ShowCall", "nan", &S::varShowCall, 1},
        RealCase{"display", "FlashOnCues", "1", &S::varFlashOnCues, 1},
        RealCase{"display", "FlashOnCues", "0.6", &S::varFlashOnCues, 0},
        RealCase{"display", "FlashOnCues", "-1", &S::varFlashOnCues, 0},
        RealCase{"display", "Vibrate", "0", &S::varVibrate, 0},
        RealCase{"display", "Vibrate", "inf", &S::varVibrate, 1},
        RealCase{"getready", "Seconds", "10", &S::varGetReadySeconds, 10},
        RealCase{"getready", "Seconds", "30", &S::varGetReadySeconds, 30},
        RealCase{"getready", "Seconds", "4", &S::varGetReadySeconds, 0},
        RealCase{"getready", "Seconds", "100", &S::varGetReadySeconds, 0},
        RealCase{"getready", "Seconds", "-5", &S::varGetReadySeconds, 0},
        RealCase{"getready", "Seconds", "10.5", &S::varGetReadySeconds, 0},
        RealCase{"getready", "Seconds", "ten", &S::varGetReadySeconds, 0},
        // The statistics: 0 up to the most their lines show; no number reads as 999.
        RealCase{"stats", "TotalPunches", "1e300", &S::varTotalPunches, kMostCount},
        RealCase{"stats", "TotalPunches", "-5", &S::varTotalPunches, 0},
        RealCase{"stats", "LastKicks", "-5", &S::varLastKicks, 0},
        RealCase{"stats", "TotalRounds", "1e10", &S::varTotalRounds, kMostCount},
        RealCase{"stats", "TotalMinutes", "inf", &S::varTotalMinutes, kMostMinutes},
        RealCase{"stats", "TotalJumpingSquatsTime", "123456789.25", &S::varTotalJumpingSquatsTime,
                 kMostSeconds},
        RealCase{"stats", "LastPlankTime", "-0.5", &S::varLastPlankTime, 0},
        RealCase{"stats", "LastRounds", "-0", &S::varLastRounds, 0},
        RealCase{"stats", "TotalSprawls", "nan", &S::varTotalSprawls, 999},
        // The volumes: 0 … 100, any value between kept; anything else reads
        // as 100, never as a silence the user did not choose.
        RealCase{"volume", "Master", "250", &S::varMasterVolume, 100},
        RealCase{"volume", "Master", "-5", &S::varMasterVolume, 100},
        RealCase{"volume", "Voice", "nan", &S::varVoiceVolume, 100},
        RealCase{"volume", "Voice", "quiet", &S::varVoiceVolume, 100},
        RealCase{"volume", "Cues", "-inf", &S::varCuesVolume, 100},
        RealCase{"volume", "Cues", "100.5", &S::varCuesVolume, 100},
        RealCase{"volume", "Cues", "-0", &S::varCuesVolume, 0},
        RealCase{"volume", "Voice", "37.5", &S::varVoiceVolume, 37.5}));

struct TextCase {
    const char* stored;
    const char* read;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << "ratestatus=" << c.stored; }

class TamperedRateStatus : public ::testing::TestWithParam<TextCase> {};

// Only the four states of the rate prompt; any other text is the state of a
// missing key.
TEST_P(TamperedRateStatus, ReadsAsAStateOfTheRatePromptAndIsWrittenBackSo) {
    const TextCase& c = GetParam();
    HandEdited edited({{"rate", "ratestatus", c.stored}});
    EXPECT_EQ(edited.app.st().varRateStatus, c.read);
    scrWriteIni(edited.app.ctx());
    EXPECT_EQ(storedText(edited.fs, "rate", "ratestatus"), c.read);
}

INSTANTIATE_TEST_SUITE_P(Texts, TamperedRateStatus,
                         ::testing::Values(TextCase{"unrated", "unrated"},
                                           TextCase{"later", "later"}, TextCase{"done", "done"},
                                           TextCase{"error", "error"}, TextCase{"Done", "error"},
                                           TextCase{"never", "error"}, TextCase{"", "error"}));

struct FrequencyCase {
    const char* stored;
    double read;
};

void PrintTo(const FrequencyCase& c, std::ostream* out) { *out << "shout_one=" << c.stored; }

class TamperedFrequency : public ::testing::TestWithParam<FrequencyCase> {};

// The current workout's record is loaded at start-up; the editor's next
// write stores what was loaded.
TEST_P(TamperedFrequency, ReadsAsAWholeFrequency0To9AndIsWrittenBackSo) {
    const FrequencyCase& c = GetParam();
    const std::string key(shoutSettingsKey(0));
    HandEdited edited({{"workoutdata14", key, c.stored}});
    ASSERT_EQ(edited.app.st().varWorkoutId, 14);
    EXPECT_EQ(loadedFrequencies(edited.app.st()).at(0), c.read);
    scrWriteWorkoutData(edited.app.ctx(), 14);
    EXPECT_EQ(storedText(edited.fs, "workoutdata14", key), formatReal(c.read));
}

INSTANTIATE_TEST_SUITE_P(Frequencies, TamperedFrequency,
                         ::testing::Values(FrequencyCase{"12", 9}, FrequencyCase{"-1", 0},
                                           FrequencyCase{"4.5", 5}, FrequencyCase{"4.4", 4},
                                           FrequencyCase{"inf", 9}, FrequencyCase{"-inf", 0},
                                           FrequencyCase{"nan", 9}, FrequencyCase{"-0", 0},
                                           FrequencyCase{"7", 7}));

// What the app builds from a value is built from the value read: the
// workout that id 24 becomes is named and loaded, and a second tens of 7
// gives 05:50.
TEST(TamperedValues, TheAppWorksWithTheValueRead) {
    HandEdited edited({{"workoutid", "workoutid", "24"}, {"roundlength", "RoundSecondTens", "7"}});
    TestApp& app = edited.app;
    ASSERT_EQ(app.screenId(), ScreenId::rmMain);
    app.runFrames(1);
    EXPECT_EQ(app.textsIn("objWorkoutName"),
              std::vector<std::string>{std::string(workoutCatalogue()[23].name)});
    EXPECT_EQ(loadedFrequencies(app.st()), defaultFrequencies(23));
    EXPECT_EQ(app.st().varRoundLengthDisplay, "05:50");
    EXPECT_EQ(app.st().varCurrentRoundTime, 350);
}

// A file holding values at every edge of what the keys may hold, and values
// between (fractions of statistics, an intensity off the tenths that steps
// once gave), reads as it stands: every value loads as stored and writing
// them all back changes no byte.
TEST(ValidFile, ReadsExactlyAsItStands) {
    const std::vector<Stored> edges = {
        {"rate", "ratestatus", "later"},
        {"rate", "ratetrigger", "90"},
        {"workoutid", "workoutid", "23"},
        {"roundlength", "RoundMinuteTens", "9"},
        {"roundlength", "RoundMinuteOnes", "9"},
        {"roundlength", "RoundSecondTens", "5"},
        {"roundlength", "RoundSecondOnes", "9"},
        {"restlength", "RestMinuteOnes", "0"},
        {"intensity", "Intensity", "0.30000000000000004"},
        {"roundquantity", "RoundQuantity", "99"},
        {"startofround", "StartOfRoundToggle", "0"},
        {"startofround", "StartOfRoundSound", "sndNone"},
        {"volume", "Master", "0"},
        {"volume", "Cues", "55"},
        {"stats", "TotalMinutes", "12.083333333333334"},
        {"stats", "TotalPunches", "999999999"},
        {"stats", "TotalJumpingSquatsTime", "999999.99"},
        {"stats", "LastKicks", "7.25"},
        {"stats", "LastPlankTime", "11.538461538461538"},
        {"workoutdata23", std::string(shoutSettingsKey(0)), "0"},
        {"workoutdata23", std::string(shoutSettingsKey(1)), "9"},
    };
    const std::string file = firstUseWith(edges);
    MemoryFileSystem fs;
    fs.put(kFile, file);
    TestApp app(kDir, fs);
    app.startUp();
    const AppState& st = app.st();
    EXPECT_EQ(st.varRateStatus, "later");
    EXPECT_EQ(st.varWorkoutId, 23);
    EXPECT_EQ(st.varRoundLengthDisplay, "99:59");
    EXPECT_EQ(st.varIntensity, 0.1 * 3);
    EXPECT_EQ(st.varRoundQuantity, 99);
    EXPECT_EQ(st.varStartOfRoundToggle, 0);
    EXPECT_EQ(st.varMasterVolume, 0);
    EXPECT_EQ(st.varVoiceVolume, 100);
    EXPECT_EQ(st.varCuesVolume, 55);
    EXPECT_EQ(st.varTotalMinutes, 12.083333333333334);
    EXPECT_EQ(st.varTotalPunches, 999'999'999);
    EXPECT_EQ(st.varTotalJumpingSquatsTime, 999'999.99);
    EXPECT_EQ(st.varLastKicks, 7.25);
    EXPECT_EQ(st.varLastPlankTime, 15 / 1.3);
    EXPECT_EQ(loadedFrequencies(app.st()).at(0), 0);
    EXPECT_EQ(loadedFrequencies(app.st()).at(1), 9);

    scrWriteIni(app.ctx());
    scrWriteWorkoutData(app.ctx(), 23);
    EXPECT_EQ(*fs.contents(kFile), file);
}

}  // namespace
}  // namespace vantora
