// Ten hours of training on the virtual clock, with uneven frames, long
// stalls and pauses: rounds and minutes add up, the clock never runs
// backwards on the screen, and memory stays flat.
#include <gtest/gtest.h>
#include <malloc.h>

#include <iostream>
#include <random>

#include "base/time_display.hpp"
#include "support/memory_file_system.hpp"
#include "support/test_app.hpp"
#include "support/workout_setup.hpp"

namespace vantora {
namespace {

using testing::MemoryFileSystem;
using testing::spaceDown;
using testing::spaceUp;
using testing::TestApp;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMallocCounts = false;  // the sanitizer's allocator keeps its own books
#else
constexpr bool kMallocCounts = true;
#endif

TEST(LongRun, TenHoursOfUnevenFramesAddUp) {
    MemoryFileSystem fs;
    TestApp app("/mem/settings", fs);
    app.startUp();
    app.st().varRoundQuantity = 99;  // 99 rounds of 5 + 1 minutes: 9.9 hours
    app.st().varWorkoutId = 21;      // "Kitchen Sink": every kind of call
    std::mt19937 gen(2026);
    std::uniform_real_distribution<double> frameMs(1, 50);

    double runningSeconds = 0, stallSeconds = 0;
    int roundsSeen = 0, pauses = 0;
    std::string lastShown = formatTimeDisplay(app.st().varCurrentRoundTime);
    std::size_t heapAfterFirstRound = 0;
    const std::size_t controls = app.rt().count("objTimerRunningAnimation");

    spaceDown(app);
    spaceUp(app);
    app.runFrames(1);
    for (long frame = 0; frame < 5'000'000; ++frame) {
        AppState& st = app.st();
        if (st.varRoundTimerRunning == 0 && st.varRestTimerRunning == 0 &&
            st.varCurrentRoundTime == 300 && frame > 10)
            break;  // Ready again: the workout is over
        const bool stall = gen() % 20000 == 0;
        const double ms = stall ? 3000 + gen() % 5000 : frameMs(gen);
        const bool inRound = st.varRoundTimerRunning != 0;
        const double before = st.varCurrentRoundTime;
        const std::string mode = st.varTimerMode;
        app.runFrames(1, ms);
        if (inRound) {
            runningSeconds += std::min(ms / 1000, before);
            if (stall) stallSeconds += ms / 1000;
            const std::string shown = formatTimeDisplay(st.varCurrentRoundTime);
            if (st.varTimerMode == "round" && st.varRoundTimerRunning != 0) {
                EXPECT_LE(shown, lastShown) << "the round timer went backwards at frame " << frame;
            }
            lastShown = shown;
        }
        if (mode == "round" && st.varTimerMode == "rest") {
            ++roundsSeen;
            lastShown = formatTimeDisplay(300);
            if (roundsSeen == 1) heapAfterFirstRound = mallinfo2().uordblks;
        }
        // Now and then the user pauses with a hold and resumes with a press.
        if (inRound && gen() % 30000 == 0) {
            spaceDown(app);
            app.runFrames(62);
            spaceUp(app);
            app.runFrames(120);
            ASSERT_EQ(st.varRoundTimerRunning, 0);
            spaceDown(app);
            spaceUp(app);
            app.runFrames(1);
            ++pauses;
        }
        if (frame % 10000 == 0) app.clearSounds();
    }

    const AppState& st = app.st();
    EXPECT_EQ(roundsSeen, 99);
    EXPECT_EQ(st.varLastRounds, roundsSeen);
    EXPECT_EQ(st.varTotalRounds, roundsSeen);
    // Minutes are credited in whole steps of 5 s and what a frame overshoots
    // a step by is not credited: at most one normal frame (50 ms) a step, and
    // a stall loses what it lasted beyond its one step. A hold that pauses
    // runs a second uncounted here.
    const double creditedSeconds = st.varLastMinutes * 60;
    const double steps = runningSeconds / 5;
    const double mostLost = steps * 0.050 + stallSeconds + 5 * pauses;
    EXPECT_LE(creditedSeconds, runningSeconds + 5 * pauses + 1e-6);
    EXPECT_GE(creditedSeconds, runningSeconds - mostLost)
        << "credited " << creditedSeconds << " of " << runningSeconds << " s";
    std::cout << "ran " << runningSeconds << " s of rounds, credited " << creditedSeconds << " s, "
              << pauses << " pauses, stalls " << stallSeconds << " s\n";
    EXPECT_EQ(app.rt().count("objTimerRunningAnimation"), controls);
    if (kMallocCounts) {
        const std::size_t heapAtEnd = mallinfo2().uordblks;
        EXPECT_LT(heapAtEnd, heapAfterFirstRound + 256 * 1024)
            << "the heap grew from " << heapAfterFirstRound << " to " << heapAtEnd;
    }
}

}  // namespace
}  // namespace vantora
