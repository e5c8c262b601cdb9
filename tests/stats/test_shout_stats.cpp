// Statistics accounting: what each called shout adds, by its first sound, to
// which counters; that every call writes the settings file; the two resets;
// and that the counters survive a restart.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/settings_file.hpp"
#include "shouts/shout_catalogue.hpp"
#include "stats/shout_stats.hpp"
#include "storage/settings_ini.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

// The sixteen quantities by the names they have in the settings file
// ("Total" + name, "Last" + name), in their order there.
const std::vector<std::string> kQuantities = {"Rounds",
                                              "Minutes",
                                              "Punches",
                                              "Kicks",
                                              "Elbows",
                                              "Knees",
                                              "JumpingJacksTime",
                                              "CrunchesTime",
                                              "PlankTime",
                                              "PushUpsTime",
                                              "JumpingSquatsTime",
                                              "SideBridgeTime",
                                              "LegRaisesTime",
                                              "LungesTime",
                                              "Shoots",
                                              "Sprawls"};

// The [stats] section as the file holds it, key → number.
std::map<std::string, double> statsOnDisk(const TestApp& app) {
    std::map<std::string, double> values;
    const auto doc = platform::IniDocument::parse(app.iniText());
    for (const auto& s : doc.sections())
        if (s.name == "stats")
            for (const auto& [k, v] : s.entries) values[k] = *platform::parseReal(v);
    return values;
}

// A file whose 32 counters are all different and not 0: Total<Q> = q + 1,
// Last<Q> = q + 101 for the q-th quantity.
std::string fileWithDistinctCounters() {
    std::string text = "[firstuse]\ninitialized=1\n[intensity]\nIntensity=1\n[stats]\n";
    for (std::size_t q = 0; q < kQuantities.size(); ++q) {
        text += "Total" + kQuantities[q] + "=" + std::to_string(q + 1) + "\n";
        text += "Last" + kQuantities[q] + "=" + std::to_string(q + 101) + "\n";
    }
    return text;
}

constexpr double kLength = 12.75;  // a length no fixed amount equals

// What a first sound adds: to which quantity ("" for none) and how much
// (kLength where the amount is the length of the call).
struct SoundCase {
    const char* sound;
    const char* quantity;
    double amount;
};

std::ostream& operator<<(std::ostream& out, const SoundCase& c) { return out << c.sound; }

const std::vector<SoundCase> kEveryFirstSound = {
    {"sndOne", "Punches", 1},
    {"sndTwo", "Punches", 2},
    {"sndThree", "Punches", 3},
    {"sndFour", "Punches", 4},
    {"sndFive", "", 0},
    {"sndSix", "", 0},
    {"sndSeven", "", 0},
    {"sndEight", "", 0},
    {"sndNine", "", 0},
    {"sndTen", "", 0},
    {"sndBackKick", "Kicks", 1},
    {"sndFrontKick", "Kicks", 1},
    {"sndHighKick", "Kicks", 1},
    {"sndLowKick", "Kicks", 1},
    {"sndSideKick", "Kicks", 1},
    {"sndHookKick", "Kicks", 1},
    {"sndRoundhouseKick", "Kicks", 1},
    {"sndSpinningHookKick", "Kicks", 1},
    {"sndSpinningSideKick", "Kicks", 1},
    {"sndFiveElbows", "Elbows", 5},
    {"sndTenElbows", "Elbows", 10},
    {"sndFiveKnees", "Knees", 5},
    {"sndTenKnees", "Knees", 10},
    {"sndLeftHook", "Punches", 1},
    {"sndLeftStraight", "Punches", 1},
    {"sndLeftHookRightStraight", "Punches", 2},
    {"sndRightHook", "Punches", 1},
    {"sndRightStraight", "Punches", 1},
    {"sndRightHookLeftStraight", "Punches", 2},
    {"sndUppercut", "Punches", 1},
    {"sndJumpingJacks", "JumpingJacksTime", kLength},
    {"sndCrunches", "CrunchesTime", kLength},
    {"sndPlank", "PlankTime", kLength},
    {"sndPushUps", "PushUpsTime", kLength},
    {"sndJumpingSquats", "JumpingSquatsTime", kLength},
    {"sndSideBridge", "SideBridgeTime", kLength},
    {"sndLegRaises", "LegRaisesTime", kLength},
    {"sndLunges", "LungesTime", kLength},
    {"sndMove", "", 0},
    {"sndClinch", "", 0},
    {"sndDuck", "", 0},
    {"sndShoot", "Shoots", 1},
    {"sndSprawl", "Sprawls", 1},
    {"sndSwitchLegs", "", 0},
    {"sndSwitchStance", "", 0},
    {"sndOneTwo", "Punches", 2},
    {"sndOneTwoThree", "Punches", 3},
    {"sndOneOneTwo", "Punches", 3},
    {"sndOneTwoThreeTwo", "Punches", 4},
    {"sndOneSixThreeTwo", "Punches", 4},
    {"sndOneFourThreeSix", "Punches", 4},
    {"sndOneOneFourThree", "Punches", 4},
    {"sndFleche", "", 0},
    {"sndStepFleche", "", 0},
    {"sndLunge", "", 0},
    {"sndStepLunge", "", 0},
    {"sndOneBackward", "", 0},
    {"sndTwoBackward", "", 0},
    {"sndThreeBackward", "", 0},
    {"sndOneForward", "", 0},
    {"sndTwoForward", "", 0},
    {"sndThreeForward", "", 0},
    {"sndSteelDrumRepeatingChime", "", 0},
};

// The table above covers the catalogue: every first sound, and no other.
TEST(ShoutStatsTable, CoversEveryFirstSoundOfTheCatalogue) {
    std::set<std::string> catalogue, cases;
    for (const ShoutDef& s : shoutCatalogue()) catalogue.emplace(s.sound1);
    for (const SoundCase& c : kEveryFirstSound) cases.emplace(c.sound);
    EXPECT_EQ(cases.size(), kEveryFirstSound.size());
    EXPECT_EQ(cases, catalogue);
}

class ShoutStats : public ::testing::Test {
protected:
    ShoutStats() : app(dir.path()) {}
    void SetUp() override {
        testing::writeFile(dir.file("vnt.ini"), fileWithDistinctCounters());
        app.startUp();
    }
    double total(const std::string& q) { return statsOnDisk(app).at("Total" + q); }
    double last(const std::string& q) { return statsOnDisk(app).at("Last" + q); }

    testing::TempDir dir;
    TestApp app;
};

class EachFirstSound : public ShoutStats, public ::testing::WithParamInterface<SoundCase> {};

// The call adds its amount to both counters of its quantity, leaves the other
// 30 as they were, and the file holds the result at once.
TEST_P(EachFirstSound, AddsItsAmountToBothCountersOfItsQuantity) {
    const SoundCase& c = GetParam();
    scrUpdateShoutStats(app.ctx(), c.sound, kLength);
    for (std::size_t q = 0; q < kQuantities.size(); ++q) {
        SCOPED_TRACE(kQuantities[q]);
        const double added = kQuantities[q] == c.quantity ? c.amount : 0;
        EXPECT_EQ(total(kQuantities[q]), static_cast<double>(q + 1) + added);
        EXPECT_EQ(last(kQuantities[q]), static_cast<double>(q + 101) + added);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EachFirstSound, ::testing::ValuesIn(kEveryFirstSound));

// The fencing lunge and the lunges exercise, by their catalogue rows.
TEST_F(ShoutStats, OnlyTheLungesExerciseAddsExerciseTime) {
    const ShoutRow& lunge = app.st().arrShout.at(54);
    const ShoutRow& lunges = app.st().arrShout.at(37);
    scrUpdateShoutStats(app.ctx(), lunge.sound1, lunge.duration1);
    EXPECT_EQ(total("LungesTime"), 14);
    scrUpdateShoutStats(app.ctx(), lunges.sound1, lunges.duration1);
    EXPECT_EQ(total("LungesTime"), 14 + 15);
    EXPECT_EQ(last("LungesTime"), 114 + 15);
}

// An exercise at intensity 1.3 adds its divided length, exactly, and the
// file reads it back as the same number.
TEST_F(ShoutStats, AnExerciseAddsItsLengthAtTheIntensity) {
    app.st().varTotalPlankTime = 0;
    app.st().varLastPlankTime = 0;
    scrUpdateShoutStats(app.ctx(), "sndPlank", 15 / 1.3);
    EXPECT_EQ(app.st().varTotalPlankTime, 15 / 1.3);
    EXPECT_EQ(app.st().varLastPlankTime, 15 / 1.3);
    EXPECT_EQ(total("PlankTime"), 15 / 1.3);
}

TEST_F(ShoutStats, CallsAddUp) {
    scrUpdateShoutStats(app.ctx(), "sndTwo", 2);
    scrUpdateShoutStats(app.ctx(), "sndOneOneTwo", 2.5);
    scrUpdateShoutStats(app.ctx(), "sndTwo", 2);
    EXPECT_EQ(total("Punches"), 3 + 2 + 3 + 2);
    EXPECT_EQ(last("Punches"), 103 + 2 + 3 + 2);
}

// A counter stops at the most its line on the statistics screen shows (a
// file may have put it there, or just below): it goes no further, the other
// counter of the quantity keeps counting, and the file holds what the app
// holds, so the next start reads the same.
TEST_F(ShoutStats, ACounterStopsAtItsMostAndTheOtherKeepsCounting) {
    constexpr double kMostPunches = 999'999'999, kMostPlankSeconds = 999'999.99;
    app.st().varTotalPunches = kMostPunches - 1;
    scrUpdateShoutStats(app.ctx(), "sndFour", 0);
    EXPECT_EQ(app.st().varTotalPunches, kMostPunches);
    EXPECT_EQ(app.st().varLastPunches, 103 + 4);
    scrUpdateShoutStats(app.ctx(), "sndOne", 0);
    EXPECT_EQ(total("Punches"), kMostPunches);
    EXPECT_EQ(last("Punches"), 103 + 4 + 1);

    app.st().varLastPlankTime = kMostPlankSeconds;
    scrUpdateShoutStats(app.ctx(), "sndPlank", 15);
    EXPECT_EQ(last("PlankTime"), kMostPlankSeconds);
    EXPECT_EQ(total("PlankTime"), 9 + 15);

    TestApp again(dir.path());
    again.startUp();
    EXPECT_EQ(again.st().varTotalPunches, kMostPunches);
    EXPECT_EQ(again.st().varLastPlankTime, kMostPlankSeconds);
}

// A sound outside the table adds nothing but still stores the whole app
// state: a value changed without a write before reaches the file.
TEST_F(ShoutStats, ASoundOutsideTheTableAddsNothingAndStillWritesTheFile) {
    for (const char* sound : {"sndNoSuchSound", "", "sndone", "sndPlank ", "sndButton"}) {
        SCOPED_TRACE(sound);
        const auto before = statsOnDisk(app);
        app.st().varRoundQuantity += 1;
        scrUpdateShoutStats(app.ctx(), sound, kLength);
        EXPECT_EQ(statsOnDisk(app), before);
        EXPECT_EQ(app.iniValue("roundquantity", "RoundQuantity"),
                  platform::formatReal(app.st().varRoundQuantity));
    }
}

// Each reset clears its 16 counters and leaves the other 16 alone; neither
// writes the file: the next write stores what they cleared.
struct ResetCase {
    const char* name;
    void (*reset)(Context&);
    const char* cleared;  // "Total" or "Last"
    const char* kept;
};

std::ostream& operator<<(std::ostream& out, const ResetCase& c) { return out << c.name; }

class Resets : public ShoutStats, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(Resets, ClearSixteenCountersAndWriteNothing) {
    const ResetCase& c = GetParam();
    const std::string before = app.iniText();
    c.reset(app.ctx());
    EXPECT_EQ(app.iniText(), before);

    scrWriteIni(app.ctx());
    const auto stats = statsOnDisk(app);
    const bool clearsTotals = std::string(c.cleared) == "Total";
    for (std::size_t q = 0; q < kQuantities.size(); ++q) {
        SCOPED_TRACE(kQuantities[q]);
        EXPECT_EQ(stats.at(c.cleared + kQuantities[q]), 0);
        EXPECT_EQ(stats.at(c.kept + kQuantities[q]),
                  static_cast<double>(q + (clearsTotals ? 101 : 1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Both, Resets,
                         ::testing::Values(ResetCase{"Last", scrResetLastStats, "Last", "Total"},
                                           ResetCase{"Total", scrResetTotalStats, "Total", "Last"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the shouts added is in the file at once: a second app on the same
// settings reads every counter back, the last-workout kicks included.
TEST(ShoutStatsOnDisk, CountersSurviveARestart) {
    testing::TempDir dir;
    {
        TestApp first(dir.path());
        first.startUp();
        scrUpdateShoutStats(first.ctx(), "sndBackKick", 2.5);
        scrUpdateShoutStats(first.ctx(), "sndSpinningSideKick", 3);
        scrUpdateShoutStats(first.ctx(), "sndTenElbows", 11);
        scrUpdateShoutStats(first.ctx(), "sndPlank", 15 / 1.3);
        scrUpdateShoutStats(first.ctx(), "sndSprawl", 3);
    }
    TestApp again(dir.path());
    again.startUp();
    const AppState& st = again.st();
    EXPECT_EQ(st.varLastKicks, 2);
    EXPECT_EQ(st.varTotalKicks, 2);
    EXPECT_EQ(st.varLastElbows, 10);
    EXPECT_EQ(st.varTotalPlankTime, 15 / 1.3);
    EXPECT_EQ(st.varLastPlankTime, 15 / 1.3);
    EXPECT_EQ(st.varTotalSprawls, 1);
    EXPECT_EQ(st.varLastPunches, 0);
}

}  // namespace
}  // namespace vantora
