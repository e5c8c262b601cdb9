// The 24 workouts, their default frequencies and the shout pool built from
// them, checked against the pool lengths and names the catalogue lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "shouts/shout_pool.hpp"
#include "shouts/workout_catalogue.hpp"
#include "storage/workout_records.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

// The "Pool entries" column: the length of each workout's pool with its
// default frequencies, workout 0 to 23.
const std::vector<std::size_t> kPoolEntries = {0,  22, 28, 44, 34, 52, 17, 23, 43, 46, 54, 64,
                                               52, 87, 60, 86, 45, 86, 59, 83, 40, 95, 32, 25};

class Workouts : public ::testing::Test {
protected:
    void SetUp() override { app.startUp(); }
    // The pool of workout `id` as Start builds it: its record, then the pool.
    const std::vector<double>& poolOf(double id) {
        scrReadWorkoutData(app.ctx(), id);
        scrSetListShout(app.ctx(), id);
        return app.st().listShout;
    }
    // The pool of one row of frequencies, given directly.
    const std::vector<double>& poolFrom(std::vector<double> frequencies) {
        app.st().arrWorkoutData.at(0) = std::move(frequencies);
        scrSetListShout(app.ctx(), 0);
        return app.st().listShout;
    }

    TestApp app;
};

TEST_F(Workouts, EveryFirstUsePoolHasItsListedLength) {
    ASSERT_EQ(kPoolEntries.size(), 24u);
    for (std::size_t id = 0; id < kPoolEntries.size(); ++id)
        EXPECT_EQ(poolOf(static_cast<double>(id)).size(), kPoolEntries[id]) << "workout " << id;
}

TEST_F(Workouts, PunchingCombinationsPoolIsFourSevenSevenFour) {
    std::vector<double> expected;
    expected.insert(expected.end(), 4, 0);
    expected.insert(expected.end(), 7, 1);
    expected.insert(expected.end(), 7, 2);
    expected.insert(expected.end(), 4, 3);
    EXPECT_EQ(poolOf(1), expected);
}

TEST_F(Workouts, PoolIsGroupedByShoutAscendingAndRebuildsTheSame) {
    const std::vector<double> first = poolOf(21);
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
    EXPECT_EQ(poolOf(21), first);
}

TEST_F(Workouts, BellsOnlyGivesAnEmptyPoolAndOneShoutGivesOnlyThatShout) {
    EXPECT_TRUE(poolOf(0).empty());
    std::vector<double> one(67, 0);
    one[41] = 3;
    EXPECT_EQ(poolFrom(one), (std::vector<double>{41, 41, 41}));
}

// A rebuild starts from an empty list: an earlier, longer pool leaves nothing.
TEST_F(Workouts, ARebuildReplacesThePreviousPool) {
    poolOf(21);
    EXPECT_EQ(poolOf(23).size(), 25u);
}

// What one shout's frequency, as a hand-edited file may hold it, puts into
// the pool: every value the app writes (0 … 9) stands as often as it says;
// anything else by its whole part, never more than 9 times, and nothing for
// NaN or a value below 1.
struct OddFrequency {
    double frequency;
    std::size_t entries;
};

std::ostream& operator<<(std::ostream& out, const OddFrequency& c) {
    return out << "frequency " << c.frequency;
}

class PoolOfOddFrequency : public Workouts, public ::testing::WithParamInterface<OddFrequency> {};

TEST_P(PoolOfOddFrequency, AddsABoundedWholeNumberOfEntries) {
    std::vector<double> row(67, 0);
    row[7] = GetParam().frequency;
    row[8] = 1;
    const std::vector<double>& pool = poolFrom(row);
    EXPECT_EQ(std::count(pool.begin(), pool.end(), 7.0),
              static_cast<std::ptrdiff_t>(GetParam().entries));
    EXPECT_EQ(std::count(pool.begin(), pool.end(), 8.0), 1);
    EXPECT_EQ(pool.size(), GetParam().entries + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PoolOfOddFrequency,
    ::testing::Values(OddFrequency{0, 0}, OddFrequency{1, 1}, OddFrequency{5, 5},
                      OddFrequency{9, 9}, OddFrequency{2.5, 3}, OddFrequency{0.5, 1},
                      OddFrequency{8.5, 9}, OddFrequency{10, 9}, OddFrequency{1e12, 9},
                      OddFrequency{std::numeric_limits<double>::infinity(), 9}, OddFrequency{-3, 0},
                      OddFrequency{-1e12, 0}, OddFrequency{std::nan(""), 0}));

// A row shorter than the catalogue (nothing loaded yet) gives a pool of what
// it holds, and never reads past it.
TEST_F(Workouts, AShortRowGivesThePoolOfWhatItHolds) {
    EXPECT_EQ(poolFrom({0, 2}), (std::vector<double>{1, 1}));
    EXPECT_TRUE(poolFrom({}).empty());
}

TEST_F(Workouts, StartUpFillsTheTwentyFourNames) {
    const AppState& st = app.st();
    ASSERT_EQ(st.arrWorkoutName.size(), 24u);
    EXPECT_EQ(st.varWorkoutCount, 24);
    EXPECT_EQ(st.arrWorkoutName[0], "Bells Only");
    EXPECT_EQ(st.arrWorkoutName[5], "Punching Combinations, Movement,#Punches and Exercises");
    EXPECT_EQ(st.arrWorkoutName[12], "Thai Boxing");
    EXPECT_EQ(st.arrWorkoutName[14], "Mixed Martial Arts");
    EXPECT_EQ(st.arrWorkoutName[22], "Fencing");
    EXPECT_EQ(st.arrWorkoutName[23], "Reaction Time Drill");
}

// Exactly these names break onto two lines, each once.
TEST_F(Workouts, NineNamesCarryOneLineBreak) {
    const std::vector<std::size_t> twoLines = {3, 4, 5, 8, 9, 11, 15, 17, 19};
    for (std::size_t id = 0; id < 24; ++id) {
        const std::string& name = app.st().arrWorkoutName[id];
        const bool listed = std::find(twoLines.begin(), twoLines.end(), id) != twoLines.end();
        EXPECT_EQ(std::count(name.begin(), name.end(), '#'), listed ? 1 : 0) << name;
    }
}

// A workout id from a hand-edited file names a workout only when it is a
// whole number 0 … 23; anything else has an empty name and reads nothing
// outside the table.
TEST_F(Workouts, WorkoutNameOfAnIdOutsideTheCatalogueIsEmpty) {
    EXPECT_EQ(workoutName(app.st(), 0), "Bells Only");
    EXPECT_EQ(workoutName(app.st(), 23), "Reaction Time Drill");
    for (double id : {-1.0, 24.0, 2.5, -0.5, 23.5, 1e300, -1e300, std::nan(""),
                      std::numeric_limits<double>::infinity()})
        EXPECT_EQ(workoutName(app.st(), id), "") << id;
}

// Defaults are frequencies: whole numbers 0 … 9 for each of the 67 shouts.
TEST(WorkoutDefaults, AreWholeFrequenciesForEveryShout) {
    for (std::size_t id = 0; id < 24; ++id) {
        const std::vector<double> f = defaultFrequencies(id);
        ASSERT_EQ(f.size(), 67u) << "workout " << id;
        for (double v : f) {
            EXPECT_TRUE(v >= 0 && v <= 9 && v == std::floor(v)) << "workout " << id << ": " << v;
        }
    }
    EXPECT_TRUE(defaultFrequencies(24).empty());
}

// Spot values of a few workouts, shout by shout.
TEST(WorkoutDefaults, SpotValues) {
    EXPECT_EQ(defaultFrequencies(1)[1], 7);
    EXPECT_EQ(defaultFrequencies(13)[39], 3);
    EXPECT_EQ(defaultFrequencies(14)[20], 0);  // no ten elbows in mixed martial arts
    EXPECT_EQ(defaultFrequencies(17)[46], 9);
    EXPECT_EQ(defaultFrequencies(20)[37], 5);
    EXPECT_EQ(defaultFrequencies(22)[54], 5);  // the fencing lunge …
    EXPECT_EQ(defaultFrequencies(22)[37], 0);  // … not the exercise
    EXPECT_EQ(defaultFrequencies(23)[66], 5);
}

}  // namespace
}  // namespace vantora
