// The browser backend's pacer, driven by made-up animation frames and timer
// calls: the app's frames come 60 a second whatever the display's rate, the
// start-up counts from the page's start, a hidden page runs the minutes to
// come ahead of time while sound plays, and a long gap follows the clock.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/web_pacer.hpp"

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
    ASSERT_TRUE(p.pacer.shown(first));        // places the steps on the refreshes
    const std::size_t placed = p.ran.size();  // the step before may be shorter or longer
    const Refreshes seen = refresh(p, rate.hz, first + 1000 / rate.hz, first + 10000, rate.jitter);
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

// What the pacer asked of running ahead, and whether frames run now are
// ahead of time. Like the real one, which keeps the whole program, it keeps
// the pacer itself as it stands and puts it back (but for the stack).
struct FakeAhead : AheadRun {
    WebPacer* pacer = nullptr;
    std::optional<WebPacer> kept[2];
    bool ahead = false;
    bool holds = true;
    int keptReal = 0, keptAhead = 0, restoredReal = 0, restoredAhead = 0;
    std::vector<double> takenBackAfter;
    double forgotThrough = -1;
    const std::vector<double>* early = nullptr;
    std::vector<double> keptAheadAt;  // the last frame run ahead, at each keep

    void keep(Slot slot) override {
        kept[static_cast<int>(slot)].emplace(*pacer);
        ++(slot == Slot::Real ? keptReal : keptAhead);
        if (slot == Slot::Ahead && early != nullptr && !early->empty())
            keptAheadAt.push_back(early->back());
    }
    void restore(Slot slot) override {
        *pacer = *kept[static_cast<int>(slot)];
        ++(slot == Slot::Real ? restoredReal : restoredAhead);
    }
    void setAhead(bool on) override { ahead = on; }
    bool scheduleHolds() override { return holds; }
    void takeBackAfter(double millis) override { takenBackAfter.push_back(millis); }
    void forgetThrough(double millis) override { forgotThrough = millis; }
};

// A pacer whose frames are told apart: run for real, or ahead of time.
struct AheadPacer {
    FakeAhead ahead;
    std::vector<double> real, early;  // the moments of the frames of each kind
    WebPacer pacer{[this](double at, bool) {
                       (ahead.ahead ? early : real).push_back(at);
                       return true;
                   },
                   0};
    AheadPacer() {
        ahead.early = &early;
        ahead.pacer = &pacer;
        pacer.runAheadWith(&ahead);
        EXPECT_TRUE(pacer.start(10));
        for (double t = 12; t < 1000; t += kStep) EXPECT_TRUE(pacer.shown(t));
    }
};

void expectOneStepApart(const std::vector<double>& moments, std::size_t from = 1) {
    for (std::size_t i = from; i < moments.size(); ++i)
        ASSERT_NEAR(moments[i] - moments[i - 1], kStep, 1e-6) << "frame " << i;
}

// Hidden while sound plays: the frames run up to now for real, and the
// minutes after it ahead of time, on the copy kept aside (its first seconds
// first, then a step at each call of the timer, up to ten minutes); the
// real frames that follow are those same moments, so they ask for the
// sounds that were scheduled for them.
TEST(WebPacer, AHiddenPageRunsTheMinutesToComeAheadOfTime) {
    AheadPacer p;
    ASSERT_TRUE(p.pacer.hidden(1000, true));
    EXPECT_LE(p.pacer.lastFrameMillis(), 1000);
    EXPECT_GT(p.pacer.lastFrameMillis(), 1000 - kStep);
    ASSERT_FALSE(p.early.empty());
    EXPECT_NEAR(p.early.front(), p.pacer.lastFrameMillis() + kStep, 1e-6);
    EXPECT_FALSE(p.ahead.ahead) << "the real app runs on after it";
    ASSERT_EQ(p.ahead.keptAheadAt.size(), 2u);
    EXPECT_NEAR(p.ahead.keptAheadAt[0], 1000 + WebPacer::kFirstAheadMillis, kStep);
    EXPECT_NEAR(p.ahead.keptAheadAt[1], p.ahead.keptAheadAt[0] + WebPacer::kAheadStepMillis, kStep);
    EXPECT_EQ(p.ahead.keptReal, 2);
    EXPECT_EQ(p.ahead.restoredReal, 2);

    // A minute of ticks a second apart: the real frames are the moments that
    // were run ahead, and each run goes on from the copy as it stood.
    const std::size_t realBefore = p.real.size();
    for (double t = 2000; t <= 61000; t += 1000) ASSERT_TRUE(p.pacer.tick(t, true));
    const std::vector<double> realHidden(p.real.begin() + static_cast<long>(realBefore),
                                         p.real.end());
    ASSERT_FALSE(realHidden.empty());
    for (std::size_t i = 0; i < realHidden.size(); ++i)
        ASSERT_DOUBLE_EQ(realHidden[i], p.early[i]) << "real frame " << i;
    expectOneStepApart(p.early);
    EXPECT_EQ(p.ahead.restoredAhead, p.ahead.keptAhead - 1);
    for (std::size_t i = 1; i < p.ahead.keptAheadAt.size(); ++i)
        EXPECT_LE(p.ahead.keptAheadAt[i] - p.ahead.keptAheadAt[i - 1],
                  WebPacer::kAheadStepMillis + kStep)
            << "run " << i;
    EXPECT_GE(p.pacer.aheadUntilMillis(), 61000 + WebPacer::kRefillMillis);
    EXPECT_LE(p.pacer.aheadUntilMillis(), 61000 + WebPacer::kAheadMillis);
    EXPECT_NEAR(p.ahead.forgotThrough, p.pacer.lastFrameMillis(), 1e-9);
    EXPECT_TRUE(p.ahead.takenBackAfter.empty());
}

// What was run ahead is taken back when the page is shown again, when input
// comes, when the audio clock no longer keeps the schedule, and when sound
// stops; then the copy is made afresh from the real app.
struct TakeBack {
    const char* what;
    void (*act)(AheadPacer&, double now);
};

class WebPacerTakeBack : public ::testing::TestWithParam<TakeBack> {};

TEST_P(WebPacerTakeBack, TakesBackWhatIsNotHeardYet) {
    AheadPacer p;
    ASSERT_TRUE(p.pacer.hidden(1000, true));
    ASSERT_TRUE(p.pacer.tick(2000, true));
    const std::size_t early = p.early.size();
    GetParam().act(p, 3000);
    ASSERT_EQ(p.ahead.takenBackAfter.size(), 1u);
    EXPECT_GE(p.ahead.takenBackAfter[0], p.pacer.lastFrameMillis() - 1000 - kStep);
    EXPECT_LE(p.ahead.takenBackAfter[0], 3000 + WebPacer::kEarlyMillis);
    ASSERT_TRUE(p.pacer.tick(4000, true));
    // Made afresh from the real app, not from the copy that was taken back.
    ASSERT_GT(p.early.size(), early);
    EXPECT_LE(p.early[early], 4000 + kStep);
    EXPECT_GE(p.pacer.aheadUntilMillis(), 4000 + WebPacer::kFirstAheadMillis);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, WebPacerTakeBack,
    ::testing::Values(
        TakeBack{"Shown", [](AheadPacer& p, double now) { EXPECT_TRUE(p.pacer.shown(now)); }},
        TakeBack{"Input", [](AheadPacer& p, double) { p.pacer.inputCame(); }},
        TakeBack{
            "AudioClockStood",
            [](AheadPacer& p, double now) {
                p.ahead.holds = false;
                EXPECT_TRUE(p.pacer.tick(now, true));
                p.ahead.holds = true;
            },
        },
        TakeBack{"SoundStopped",
                 [](AheadPacer& p, double now) { EXPECT_TRUE(p.pacer.tick(now, false)); }}),
    [](const auto& info) { return std::string(info.param.what); });

// Without sound a hidden page runs only up to now, and a page shown again
// runs the frames it missed and draws the last.
TEST(WebPacer, AHiddenPageWithoutSoundKeepsToNow) {
    AheadPacer p;
    ASSERT_TRUE(p.pacer.hidden(1000, false));
    ASSERT_TRUE(p.pacer.tick(2000, false));
    EXPECT_TRUE(p.early.empty());
    EXPECT_LE(p.pacer.lastFrameMillis(), 2000);
    EXPECT_GT(p.pacer.lastFrameMillis(), 2000 - kStep);
    const std::size_t before = p.real.size();
    ASSERT_TRUE(p.pacer.shown(2500));
    EXPECT_NEAR(static_cast<double>(p.real.size() - before), 500 / kStep, 1);
}

// Hidden and shown again with no frame between (a page frozen for six
// minutes): every frame of the gap is run, so the workout stands where the
// wall clock puts it; the one drawn is the last.
TEST(WebPacer, ALongGapIsRunWhole) {
    Pacer p;
    ASSERT_TRUE(p.pacer.start(10));
    refresh(p, 60, 12, 1000);
    const std::size_t before = p.ran.size();
    const double last = p.pacer.lastFrameMillis();
    ASSERT_TRUE(p.pacer.shown(last + 6 * 60 * 1000));
    EXPECT_NEAR(static_cast<double>(p.ran.size() - before), 6 * 60 * 1000 / kStep, 1);
    EXPECT_NEAR(p.pacer.lastFrameMillis(), last + 6 * 60 * 1000, kStep);
    EXPECT_EQ(p.drawnSince(before), 1);
}

// An app that stands still (its workout over) has the rest of a long gap
// skipped: a page that slept for eight hours runs the frames up to the end
// of the workout, then the last one.
TEST(WebPacer, TheStillRestOfAGapIsSkipped) {
    Pacer p;
    const double workoutEnds = 5000;
    p.pacer.skipWhen(
        [&p, workoutEnds] { return !p.ran.empty() && p.ran.back().at >= workoutEnds; });
    ASSERT_TRUE(p.pacer.start(10));
    refresh(p, 60, 12, 1000);
    const std::size_t before = p.ran.size();
    const double woken = 8 * 3600 * 1000.0;
    ASSERT_TRUE(p.pacer.shown(woken));
    EXPECT_NEAR(static_cast<double>(p.ran.size() - before), (workoutEnds - 1000) / kStep, 3);
    EXPECT_NEAR(p.pacer.lastFrameMillis(), woken, kStep);
    EXPECT_TRUE(p.ran.back().drawn);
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
