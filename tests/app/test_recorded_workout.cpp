// A whole workout for a fixed seed, heard frame by frame and compared with
// the record kept beside this file: every sound, the frame it played in and
// the timer's state then. A change of the order in which the timer and the
// schedulers run, of a scheduler's draws or of a cue's moment shows here as
// a changed line. After a change that means to alter what is heard, write
// the record again with VANTORA_WRITE_RECORDS=1 and read its diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/workout_setup.hpp"

namespace vantora {
namespace {

const std::filesystem::path kRecord =
    std::filesystem::path(__FILE__).parent_path() / "recorded_workout.txt";

std::string heardText(const testing::Listener& ear) {
    std::ostringstream out;
    for (const testing::HeardSound& s : ear.heard()) out << s << '\n';
    return out.str();
}

// Three rounds of mixed martial arts and exercises with every cue and the chime on, a pause
// held in the second round and a resume, run to the end.
std::string recordWorkout() {
    testing::TestApp app;
    app.startUp();
    app.backend().random.seed(20270102);
    testing::WorkoutSetup setup;
    setup.roundSeconds = 30;
    setup.restSeconds = 10;
    setup.rounds = 3;
    setup.workoutId = 15;  // Mixed Martial Arts and Exercises
    setup.intensity = 3;
    setup.endOfRoundWarning = 10;
    setup.endOfRestWarning = 5;
    setup.chimeInterval = 7;
    testing::configureWorkout(app, setup);
    testing::setAllCues(app.st(), true);
    testing::Listener ear(app);
    testing::tapStart(app, ear);
    ear.runUntil(
        [&] { return app.st().varCurrentRoundNumber == 2 && app.st().varCurrentRoundTime < 15; });
    testing::holdStartToPause(app, ear);
    ear.runFrames(200);
    testing::tapStart(app, ear);
    EXPECT_TRUE(ear.runUntil([&] { return testing::isStopped(app.st()); }));
    ear.runFrames(64);
    return heardText(ear);
}

TEST(RecordedWorkout, SoundsAsRecorded) {
    const std::string heard = recordWorkout();
    ASSERT_GT(heard.size(), 0u);
    if (const char* write = std::getenv("VANTORA_WRITE_RECORDS"); write && *write == '1') {
        std::ofstream(kRecord) << heard;
        GTEST_SKIP() << "wrote " << kRecord;
    }
    std::ifstream in(kRecord);
    ASSERT_TRUE(in) << "no record at " << kRecord << " (VANTORA_WRITE_RECORDS=1 writes it)";
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(heard, kept.str());
}

// The record does not depend on anything but the seed and the script.
TEST(RecordedWorkout, TheSameTwice) { EXPECT_EQ(recordWorkout(), recordWorkout()); }

}  // namespace
}  // namespace vantora
