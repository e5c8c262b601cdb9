// The shout catalogue as start-up stores it into arrShout, and the settings
// key of every shout, checked against facts of the catalogue's groups rather
// than against a copy of the table.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "shouts/shout_catalogue.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

class ShoutTable : public ::testing::Test {
protected:
    void SetUp() override { app.startUp(); }
    const std::vector<ShoutRow>& rows() { return app.st().arrShout; }

    TestApp app;
};

TEST_F(ShoutTable, StartUpStoresSixtySevenRowsAndTheColumnIndices) {
    const AppState& st = app.st();
    EXPECT_EQ(rows().size(), 67u);
    EXPECT_EQ(st.varShoutCount, 67);
    EXPECT_EQ(st.shout_name, 0);
    EXPECT_EQ(st.shout_1_sound, 1);
    EXPECT_EQ(st.shout_1_duration, 2);
    EXPECT_EQ(st.shout_2_sound, 3);
    EXPECT_EQ(st.shout_2_duration, 4);
}

// One row of each group, whole, as it must sit in arrShout.
struct SpotRow {
    int id;
    ShoutRow row;
};

std::ostream& operator<<(std::ostream& out, const SpotRow& c) { return out << c.row.name; }

class ShoutSpotRows : public ShoutTable, public ::testing::WithParamInterface<SpotRow> {};

TEST_P(ShoutSpotRows, HoldsItsFiveValues) {
    const SpotRow& c = GetParam();
    ASSERT_LT(static_cast<std::size_t>(c.id), rows().size());
    const ShoutRow& r = rows()[static_cast<std::size_t>(c.id)];
    EXPECT_EQ(r.name, c.row.name);
    EXPECT_EQ(r.sound1, c.row.sound1);
    EXPECT_EQ(r.duration1, c.row.duration1);
    EXPECT_EQ(r.sound2, c.row.sound2);
    EXPECT_EQ(r.duration2, c.row.duration2);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ShoutSpotRows,
    ::testing::Values(
        SpotRow{0, {"One", "sndOne", 1.5, "sndNone", 0}},
        SpotRow{17, {"Spinning Hook Kick", "sndSpinningHookKick", 3, "sndNone", 0}},
        SpotRow{22, {"Ten Knees", "sndTenKnees", 13.5, "sndNone", 0}},
        SpotRow{25, {"Left Hook-Right Straight", "sndLeftHookRightStraight", 3, "sndNone", 0}},
        SpotRow{30, {"Jumping Jacks", "sndJumpingJacks", 15, "sndStop", 0.5}},
        SpotRow{36, {"Leg Raises", "sndLegRaises", 15, "sndGetUp", 1.5}},
        SpotRow{41, {"Shoot", "sndShoot", 3.5, "sndNone", 0}},
        SpotRow{50, {"One-Four-Three-Six", "sndOneFourThreeSix", 3, "sndNone", 0}},
        SpotRow{54, {"Lunge", "sndLunge", 2, "sndNone", 0}},
        SpotRow{58, {"Three Backward", "sndThreeBackward", 4, "sndNone", 0}},
        SpotRow{66, {"Reaction Time (7 sec)", "sndSteelDrumRepeatingChime", 7, "sndNone", 0}}));

// The first durations that the group table gives, id by id.
TEST_F(ShoutTable, FirstDurationsFollowTheirGroups) {
    const std::vector<std::pair<int, std::vector<double>>> groups = {
        {0, {1.5, 2, 3, 3.5, 4, 4, 4, 4, 4, 4}},          // numbers
        {10, {2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 3, 3}},  // kicks
        {19, {6, 11, 7, 13.5}},                           // elbow and knee series
        {30, {15, 15, 15, 15, 15, 15, 15, 15}},           // exercises
        {62, {3, 4, 5, 6, 7}},                            // reaction time
    };
    for (const auto& [first, durations] : groups)
        for (std::size_t k = 0; k < durations.size(); ++k) {
            SCOPED_TRACE("shout " + std::to_string(first + static_cast<int>(k)));
            EXPECT_EQ(rows().at(first + k).duration1, durations[k]);
        }
    for (int id : {23, 24, 26, 27, 29}) EXPECT_EQ(rows().at(id).duration1, 2) << id;
    for (int id : {25, 28}) EXPECT_EQ(rows().at(id).duration1, 3) << id;
}

// Only the eight exercises (30–37) have a follow-up: "sndStop" after half a
// second for the three that are jumped or stepped, "sndGetUp" after one and a
// half for the five on the floor. Every other shout has none, with a pause of 0.
TEST_F(ShoutTable, OnlyTheExercisesHaveAFollowUp) {
    const std::set<int> stops = {30, 34, 37};
    for (int id = 0; id < 67; ++id) {
        SCOPED_TRACE("shout " + std::to_string(id));
        const ShoutRow& r = rows().at(static_cast<std::size_t>(id));
        if (id < 30 || id > 37) {
            EXPECT_EQ(r.sound2, "sndNone");
            EXPECT_EQ(r.duration2, 0);
        } else if (stops.count(id)) {
            EXPECT_EQ(r.sound2, "sndStop");
            EXPECT_EQ(r.duration2, 0.5);
        } else {
            EXPECT_EQ(r.sound2, "sndGetUp");
            EXPECT_EQ(r.duration2, 1.5);
        }
    }
}

TEST_F(ShoutTable, NamesShowOnOneLineAndSoundsAreSoundNames) {
    for (const ShoutRow& r : rows()) {
        EXPECT_EQ(r.name.find('#'), std::string::npos) << r.name;
        EXPECT_TRUE(r.sound1.starts_with("snd")) << r.name;
        EXPECT_GT(r.duration1, 0) << r.name;
    }
}

// All reaction-time shouts beep the same sound; every other shout has a
// first sound of its own (63 distinct first sounds in all).
TEST_F(ShoutTable, OnlyTheReactionTimeShoutsShareAFirstSound) {
    std::set<std::string> sounds;
    for (const ShoutRow& r : rows()) sounds.insert(r.sound1);
    EXPECT_EQ(sounds.size(), 63u);
    for (int id = 62; id <= 66; ++id)
        EXPECT_EQ(rows().at(static_cast<std::size_t>(id)).sound1, "sndSteelDrumRepeatingChime");
}

TEST_F(ShoutTable, LungeAndLungesAreTwoShouts) {
    EXPECT_EQ(rows().at(37).name, "Lunges");
    EXPECT_EQ(rows().at(37).sound1, "sndLunges");
    EXPECT_EQ(rows().at(54).name, "Lunge");
    EXPECT_EQ(rows().at(54).sound1, "sndLunge");
    EXPECT_EQ(shoutSettingsKey(37), "shout_lunges");
    EXPECT_EQ(shoutSettingsKey(54), "shout_lunge");
}

// The catalogue the app stores is the one that shoutCatalogue() hands to the
// record reader and writer.
TEST_F(ShoutTable, MatchesTheCatalogueRowByRow) {
    const auto catalogue = shoutCatalogue();
    ASSERT_EQ(catalogue.size(), rows().size());
    for (std::size_t id = 0; id < catalogue.size(); ++id) {
        EXPECT_EQ(rows()[id].name, catalogue[id].name);
        EXPECT_EQ(rows()[id].sound1, catalogue[id].sound1);
        EXPECT_EQ(rows()[id].duration1, catalogue[id].duration1);
        EXPECT_EQ(rows()[id].sound2, catalogue[id].sound2);
        EXPECT_EQ(rows()[id].duration2, catalogue[id].duration2);
    }
}

// scrSetArrShout stores one row; an id that names no row of the 67 leaves the
// table as it is instead of growing it or writing past it.
TEST_F(ShoutTable, SetArrShoutStoresOneRowAndDropsIdsOutsideTheTable) {
    scrSetArrShout(app.ctx(), 5, "Changed", "sndChanged", 9.5, "sndAfter", 1);
    EXPECT_EQ(rows()[5].name, "Changed");
    EXPECT_EQ(rows()[5].sound1, "sndChanged");
    EXPECT_EQ(rows()[5].duration1, 9.5);
    EXPECT_EQ(rows()[5].sound2, "sndAfter");
    EXPECT_EQ(rows()[5].duration2, 1);
    EXPECT_EQ(rows()[4].name, "Five");

    for (double id : {67.0, -1.0, 2.5, 1e300, std::nan("")}) {
        scrSetArrShout(app.ctx(), id, "Bad", "sndBad", 1, "sndNone", 0);
        EXPECT_EQ(rows().size(), 67u) << id;
    }
    EXPECT_EQ(rows()[2].name, "Three");
    EXPECT_EQ(rows()[3].name, "Four");
}

// Settings keys: "shout_" and the name in lower case with spaces and hyphens
// as "_"; the reaction-time shouts by their seconds alone.
struct KeyCase {
    std::size_t id;
    const char* key;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.key; }

class ShoutKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ShoutKeys, DerivesFromTheName) {
    EXPECT_EQ(shoutSettingsKey(GetParam().id), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Spots, ShoutKeys,
    ::testing::Values(KeyCase{0, "shout_one"}, KeyCase{9, "shout_ten"},
                      KeyCase{10, "shout_back_kick"}, KeyCase{16, "shout_roundhouse_kick"},
                      KeyCase{18, "shout_spinning_side_kick"},
                      KeyCase{25, "shout_left_hook_right_straight"},
                      KeyCase{28, "shout_right_hook_left_straight"}, KeyCase{33, "shout_push_ups"},
                      KeyCase{44, "shout_switch_stance"}, KeyCase{48, "shout_one_two_three_two"},
                      KeyCase{52, "shout_fleche"}, KeyCase{61, "shout_three_forward"},
                      KeyCase{62, "shout_reaction_time_3"}, KeyCase{63, "shout_reaction_time_4"},
                      KeyCase{64, "shout_reaction_time_5"}, KeyCase{65, "shout_reaction_time_6"},
                      KeyCase{66, "shout_reaction_time_7"}));

// Every key is usable in the file: distinct, lower case, no blanks, hyphens
// or brackets; and an id past the catalogue has none.
TEST(ShoutKeySet, SixtySevenDistinctPlainKeys) {
    std::set<std::string> keys;
    for (std::size_t id = 0; id < 67; ++id) {
        const std::string& key = shoutSettingsKey(id);
        EXPECT_TRUE(key.starts_with("shout_")) << key;
        for (char c : key)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) ||
                        std::isdigit(static_cast<unsigned char>(c)) || c == '_')
                << key;
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 67u);
    EXPECT_EQ(shoutSettingsKey(67), "");
}

}  // namespace
}  // namespace vantora
