// A workout's row in the training log, as the app adds it: one when the
// workout ends, one when it is reset after some training, none for a reset
// before anything counted, each with its start as the user's clock showed it.
#include <gtest/gtest.h>

#include <string>

#include "history/history_csv.hpp"
#include "history/workout_log.hpp"
#include "support/workout_setup.hpp"

namespace vantora {
namespace {

std::vector<HistoryRow> logged(testing::TestApp& app) {
    std::string text = testing::readFile(app.settingsDirectory() + "/history.csv");
    return readHistoryLog(text).rows;
}

struct Trained {
    testing::TestApp app;
    testing::Listener ear{app};
    explicit Trained(double workoutId) {
        app.startUp();
        app.backend().device.now = {2027, 3, 28, 23, 58, 30, 60};
        testing::configureWorkout(app, {.roundSeconds = 20,
                                        .restSeconds = 10,
                                        .rounds = 2,
                                        .workoutId = workoutId,
                                        .intensity = 3});
        ear.skipToNow();
        testing::tapStart(app, ear);
    }
};

TEST(WorkoutLog, AWorkoutThatEndsIsLoggedOnceWithItsStartAndCounts) {
    Trained t(15);                                             // Mixed Martial Arts and Exercises
    t.app.backend().device.now = {2027, 3, 29, 0, 1, 0, 120};  // the clock moves on meanwhile
    ASSERT_TRUE(t.ear.runUntil([&] { return testing::isStopped(t.app.st()); }));
    t.ear.runFrames(100);
    const std::vector<HistoryRow> rows = logged(t.app);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].start, "2027-03-28T23:58:30+01:00");
    EXPECT_EQ(rows[0].workout, "Mixed Martial Arts and Exercises");
    EXPECT_EQ(rows[0].rounds, 2);
    EXPECT_EQ(rows[0].rounds, t.app.st().varLastRounds);
    EXPECT_EQ(rows[0].seconds, 40) << "two rounds of 20 s, to the millisecond";
    HistoryRow counted = workoutRow(t.app.st());
    counted.start = rows[0].start;
    EXPECT_EQ(rows[0], counted) << "every statistic of the last workout";
    t.app.tap("objResetButton");
    t.ear.runFrames(10);
    EXPECT_EQ(logged(t.app).size(), 1u) << "a reset after the end adds nothing";
}

TEST(WorkoutLog, AResetAfterSomeTrainingIsLoggedAndOneBeforeIsNot) {
    struct Case {
        const char* what;
        double workoutId;
        int framesBeforePause;
        std::size_t rows;
    };
    for (const Case& c : {Case{"a round and a half of calls", 15, 64 * 30, 1},
                          Case{"bells only, a second", 0, 1, 0}}) {
        Trained t(c.workoutId);
        t.ear.runFrames(c.framesBeforePause);
        testing::holdStartToPause(t.app, t.ear);
        t.app.tap("objResetButton");
        t.ear.runFrames(10);
        EXPECT_EQ(logged(t.app).size(), c.rows) << c.what;
        testing::tapStart(t.app, t.ear);  // a new workout starts afresh
        t.ear.runFrames(10);
        EXPECT_EQ(logged(t.app).size(), c.rows) << c.what;
    }
}

// The line the browser's build writes for the same workout
// (tests/web/history_test.mjs checks it there): a round of 3 s, bells only.
TEST(WorkoutLog, TheLineIsTheBrowsersLineForTheSameWorkout) {
    testing::TestApp app;
    app.startUp();
    testing::configureWorkout(app,
                              {.roundSeconds = 3, .restSeconds = 2, .rounds = 1, .workoutId = 0});
    testing::Listener ear(app);
    testing::tapStart(app, ear);
    ASSERT_TRUE(ear.runUntil([&] { return testing::isStopped(app.st()); }));
    const std::vector<HistoryRow> rows = logged(app);
    ASSERT_EQ(rows.size(), 1u);
    const std::string line = historyLine(rows[0]);
    EXPECT_EQ(line.substr(line.find(',')), ",3,1,Bells Only,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
}

}  // namespace
}  // namespace vantora
