// The browser backend's pacer, driven by made-up animation frames and timer
// calls: the app's frames come 60 a second whatever the display's rate, the
// start-up counts from the page's start, a hidden page runs ahead of its
// sounds, and a page shown again is drawn at once.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/web/web_pacer.hpp"

namespace vantora::platform {
namespace {

constexpr double kStep = WebPacer::kStepMillis;

struct Ran {
    double at;
    bool drawn;
};

struct Pacer {
    std::vector<Ran> ran;
    double endAt = 1e300;  // the frame at or after this ends the app
    WebPacer pacer{[this](double at, bool draw) {
                       ran.push_back({at, draw});
                       return at < endAt;
                   },
                   0};

    // Frames run since `from` (an index of `ran`), and how many were drawn.
    int drawnSince(std::size_t from) const {
        int drawn = 0;
        for (std::size_t i = from; i < ran.size(); ++i) drawn += ran[i].drawn ? 1 : 0;
        return drawn;
    }
};

// A display's refreshes, with a phase and a jitter; each calls shown(). How
// many refreshes ran no frame, and how many ran more than one.
struct Refreshes {
    int idle = 0;
    int doubled = 0;
    double last = 0;  // the time of the last refresh
};

Refreshes refresh(Pacer& p, double hz, double from, double until, double jitter = 0,
                  unsigned seed = 1) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> off(-jitter, jitter);
    Refreshes seen;
    const double period = 1000 / hz;
    for (double t = from; t < until; t += period) {
        const std::size_t before = p.ran.size();
        seen.last = t + (jitter > 0 ? off(random) : 0);
        EXPECT_TRUE(p.pacer.shown(seen.last));
        const std::size_t ran = p.ran.size() - before;
        if (ran == 0) ++seen.idle;
        if (ran > 1) ++seen.doubled;
        if (ran > 0) {
            EXPECT_TRUE(p.ran.back().drawn) << "the last frame of a refresh is drawn";
        }
    }
    return seen;
}

// Whatever the display's rate, 10 s bring 600 frames, each a step after the
// one before it; a faster display leaves refreshes without a frame, only a
// slower one runs two in a refresh.
struct Rate {
    double hz;
    double phase;   // of the first refresh after the start, in ms
    double jitter;  // each refresh comes up to this many ms early or late
    int idlePerSecond;
    int doubledPerSecond;
};

class WebPacerRate : public ::testing::TestWithParam<Rate> {};

TEST_P(WebPacerRate, RunsSixtyFramesASecondOneStepApart) {
    const Rate rate = GetParam();
    Pacer p;
    ASSERT_TRUE(p.pacer.start(50));
    const double first = 50 + rate.phase;
    ASSERT_TRUE(p.pacer.shown(first));  // places the steps on the refreshes
    const std::size_t placed = p.ran.size();  // the step before may be shorter or longer
    const Refreshes seen = refresh(p, rate.hz, first + 1000 / rate.hz, first + 10000,
                                   rate.jitter);
    for (std::size_t i = placed + 1; i < p.ran.size(); ++i) {
        ASSERT_NEAR(p.ran[i].at - p.ran[i - 1].at, kStep, 1e-6) << "frame " << i;
    }
    // The app's time keeps to the display's: its last frame is less than a
    // step behind the last refresh.
    EXPECT_GT(p.ran.back().at, seen.last - kStep);
    EXPECT_LE(p.ran.back().at, seen.last + WebPacer::kEarlyMillis);
    EXPECT_NEAR(seen.idle, rate.idlePerSecond * 10, 2);
    EXPECT_NEAR(seen.doubled, rate.doubledPerSecond * 10, 2);
}

INSTANTIATE_TEST_SUITE_P(Displays, WebPacerRate,
                         ::testing::Values(Rate{60, 3, 0, 0, 0}, Rate{60, 11, 2, 0, 0},
                                           Rate{120, 5, 1, 60, 0}, Rate{90, 7, 0, 30, 0},
                                           Rate{144, 1, 0, 84, 0}, Rate{30, 2, 0, 0, 30},
                                           Rate{59.94, 9, 0, 0, 0}));

// The start-up screen's frames count from the navigation's start (the
// pacer's 0, frame 0's moment), however long the page took to load: after
// its 30 frames, the next is due at 500 ms.
TEST(WebPacer, TheStartUpCountsFromThePagesStart) {
    for (const double loaded : {20.0, 80.0, 150.0, 400.0}) {
        Pacer p;
        ASSERT_TRUE(p.pacer.start(loaded));
        ASSERT_FALSE(p.ran.empty());
        EXPECT_TRUE(p.ran.back().drawn);
        EXPECT_EQ(p.drawnSince(0), 1) << "only the frame at the start is drawn";
        EXPECT_DOUBLE_EQ(p.ran.back().at, loaded);
        refresh(p, 60, loaded + 4, 700);
        ASSERT_GE(p.ran.size(), 31u);
        EXPECT_DOUBLE_EQ(p.ran[0].at, 0);
        EXPECT_NEAR(p.ran[30].at, 500, kStep / 2) << "loaded at " << loaded;
    }
}

// Hidden: a timer's calls a second apart run the frames ahead of now while
// sound plays (by 1.25 of the gap), none of them drawn; shown again, the
// first refresh draws at once, and the app then waits for the clock.
TEST(WebPacer, AHiddenPageRunsAheadAndIsDrawnAtOnceWhenShown) {
    Pacer p;
    ASSERT_TRUE(p.pacer.start(10));
    refresh(p, 60, 12, 1000);
    const std::size_t shownFrames = p.ran.size();
    ASSERT_TRUE(p.pacer.hidden(1000, true));
    EXPECT_NEAR(p.pacer.lastFrameMillis(), 1000 + 1250, kStep);
    for (double t = 2000; t <= 5000; t += 1000) {
        ASSERT_TRUE(p.pacer.tick(t, true));
        EXPECT_NEAR(p.pacer.lastFrameMillis(), t + 1250, kStep) << "at " << t;
    }
    EXPECT_EQ(p.drawnSince(shownFrames), 0);
    for (std::size_t i = shownFrames; i < p.ran.size(); ++i) {
        ASSERT_NEAR(p.ran[i].at - p.ran[i - 1].at, kStep, 1e-6) << "frame " << i;
    }

    const std::size_t beforeShown = p.ran.size();
    ASSERT_TRUE(p.pacer.shown(5300));
    ASSERT_EQ(p.ran.size(), beforeShown + 1);
    EXPECT_TRUE(p.ran.back().drawn) << "the first refresh shown again draws";
    const Refreshes waiting = refresh(p, 60, 5316, 6200);
    EXPECT_GE(waiting.idle, 50) << "the app waits for the clock to catch up";
    refresh(p, 60, 6200, 8000);
    EXPECT_NEAR(p.pacer.lastFrameMillis(), 8000, 2 * kStep);
}

// Timers 2.05 s apart (Firefox's, hidden) still get every frame run before
// the next call: the look-ahead covers the gap.
TEST(WebPacer, ALookAheadCoversTwoSecondTimers) {
    Pacer p;
    ASSERT_TRUE(p.pacer.start(10));
    refresh(p, 60, 12, 1000);
    ASSERT_TRUE(p.pacer.hidden(1000, true));
    for (double t = 3050; t <= 12000; t += 2050) {
        ASSERT_TRUE(p.pacer.tick(t, true));
        EXPECT_GT(p.pacer.lastFrameMillis(), t + 2050) << "at " << t;
    }
}

// Without sound a hidden page runs only up to now, and a page shown again
// that is not ahead runs the frames it missed and draws the last.
TEST(WebPacer, AHiddenPageWithoutSoundKeepsToNow) {
    Pacer p;
    ASSERT_TRUE(p.pacer.start(10));
    refresh(p, 60, 12, 1000);
    ASSERT_TRUE(p.pacer.hidden(1000, false));
    ASSERT_TRUE(p.pacer.tick(2000, false));
    EXPECT_LE(p.pacer.lastFrameMillis(), 2000);
    EXPECT_GT(p.pacer.lastFrameMillis(), 2000 - kStep);
    const std::size_t before = p.ran.size();
    ASSERT_TRUE(p.pacer.shown(2500));
    EXPECT_NEAR(static_cast<double>(p.ran.size() - before), 500 / kStep, 1);
    EXPECT_EQ(p.drawnSince(before), 1);
}

// A page frozen for five minutes runs the last minute frame by frame, not
// all of it, and its clock then stands where the browser's does.
TEST(WebPacer, ALongGapRunsItsLastMinute) {
    Pacer p;
    ASSERT_TRUE(p.pacer.start(10));
    refresh(p, 60, 12, 1000);
    const std::size_t before = p.ran.size();
    const double last = p.pacer.lastFrameMillis();
    ASSERT_TRUE(p.pacer.shown(last + 5 * 60 * 1000));
    const double frames = static_cast<double>(p.ran.size() - before);
    EXPECT_NEAR(frames, WebPacer::kMaxCatchUpMillis / kStep, 1);
    EXPECT_NEAR(p.pacer.lastFrameMillis(), last + 5 * 60 * 1000, kStep);
    EXPECT_EQ(p.drawnSince(before), 1);
}

// A frame that ends the app ends the pacer's call: no frame runs after it.
TEST(WebPacer, StopsAtTheFrameThatEndsTheApp) {
    Pacer p;
    p.endAt = 300;
    ASSERT_TRUE(p.pacer.start(10));
    EXPECT_FALSE(p.pacer.shown(1000));  // a long refresh's catch-up reaches 300
    EXPECT_GE(p.ran.back().at, 300);
    EXPECT_LT(p.ran.back().at, 300 + kStep);
}

}  // namespace
}  // namespace vantora::platform
