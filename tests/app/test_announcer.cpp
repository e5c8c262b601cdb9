// What a screen reader is told as a workout runs: each round's start, the
// rest, the warnings while their cues are on, a pause and a resume, and the
// end; nothing while the timer stands still.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_app.hpp"
#include "support/workout_setup.hpp"

namespace vantora {
namespace {

using testing::Listener;

// Gives each test a workout of two 20 s rounds, each followed by a 10 s rest, with warnings at 5 s
// and 3 s left.
class Announcer : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        app.runFrames(2);
        testing::WorkoutSetup setup;
        setup.roundSeconds = 20;
        setup.restSeconds = 10;
        setup.rounds = 2;
        setup.endOfRoundWarning = 5;
        setup.endOfRestWarning = 3;
        testing::configureWorkout(app, setup);
        // Drops whatever start-up and configuring announced, so that a test sees only its own
        // lines.
        app.backend().announced.clear();
    }
    // A reference to the live list, so a runUntil condition sees lines as they arrive.
    std::vector<std::string>& said() { return app.backend().announced; }
    testing::TestApp app;
    // Declared after app, since members are built in this order and ear needs app.
    Listener ear{app};
};

TEST_F(Announcer, SaysTheWholeWorkoutInOrder) {
    testing::tapStart(app, ear);
    ear.runUntil([&] { return !said().empty() && said().back() == "Workout complete"; }, 5000);
    // Runs on past the end, so that anything said after the last line would break the comparison.
    ear.runFrames(60);
    EXPECT_EQ(said(), (std::vector<std::string>{
                          "Round 1 of 2", "5 seconds left", "Rest, 10 seconds",
                          "3 seconds of rest left", "Round 2 of 2", "5 seconds left",
                          "Rest, 10 seconds", "3 seconds of rest left", "Workout complete"}));
}

TEST_F(Announcer, APauseAndAResumeAreSaid) {
    testing::tapStart(app, ear);
    ear.runFrames(30);
    testing::holdStartToPause(app, ear);
    ear.runFrames(30);
    EXPECT_EQ(said(), (std::vector<std::string>{"Round 1 of 2", "Paused"}));
    testing::tapStart(app, ear);
    EXPECT_EQ(said().back(), "Resumed");
}

TEST_F(Announcer, AWarningWhoseCueIsOffIsNotSaid) {
    app.st().varEndOfRoundWarningToggle = 0;
    testing::tapStart(app, ear);
    // Stops as the first rest begins; with 10 s to go, two more frames stay well short of its 3 s
    // warning, so the list ends at the rest.
    ear.runUntil([&] { return app.st().varTimerMode == "rest"; });
    ear.runFrames(2);
    EXPECT_EQ(said(), (std::vector<std::string>{"Round 1 of 2", "Rest, 10 seconds"}));
}

TEST_F(Announcer, NothingIsSaidWhileTheTimerStandsStill) {
    ear.runFrames(120);
    EXPECT_TRUE(said().empty());
}

}  // namespace
}  // namespace vantora
