// What a running workout shows and does besides its sounds: the call on
// screen (the display name of the shout called last, from its first sound
// until the next call or the round's end), the round timer's flash for 15
// frames from each cue, and a vibration at each cue; each under its setting.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/timer_state.hpp"
#include "shouts/shout_catalogue.hpp"
#include "support/test_app.hpp"
#include "support/workout_setup.hpp"
#include "workout/call_display.hpp"

namespace vantora {
namespace {

using testing::Listener;
using testing::TestApp;
using testing::WorkoutSetup;

constexpr int kFramesPerSecond = 64;  // of kExactFrameMs

// The name of the shout whose first sound `sound` is; empty for none.
std::string calledName(const std::string& sound) {
    for (const ShoutDef& s : shoutCatalogue())
        if (s.sound1 == sound && sound != "sndNone") return std::string(s.name);
    return {};
}

class OnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        testing::configureWorkout(app, WorkoutSetup{});
        ear.skipToNow();
    }
    const objCallDisplay& call() {
        return dynamic_cast<const objCallDisplay&>(*app.rt().first("objCallDisplay"));
    }
    // The texts drawn in the call's strip in the last frame.
    std::vector<std::string> drawnCall() { return app.textsIn("objCallDisplay"); }
    // Runs a frame; the names of the shouts whose first sound it played.
    std::vector<std::string> frameCalls() {
        ear.runFrames(1);
        std::vector<std::string> names;
        for (const std::string& s : ear.namesInFrame(app.rt().frameNumber()))
            if (!calledName(s).empty()) names.push_back(calledName(s));
        return names;
    }
    // A light laid over the round timer's panel, within it, in the last frame.
    bool flashDrawn() {
        const platform::Rect p = app.rt().bounds(*app.rt().first("objRoundTimer"));
        for (const auto& d : app.backend().renderer.rects) {
            const platform::Rect& r = d.rect;
            if (d.filled && r.x >= p.x && r.y >= p.y && r.x + r.w <= p.x + p.w &&
                r.y + r.h <= p.y + p.h)
                return true;
        }
        return false;
    }
    struct Frame {
        bool cue = false;
        bool lit = false;
    };
    // From the press on Start, `frames` frames: whether each rang a cue and
    // drew the round timer lit.
    std::vector<Frame> watchFromAStart(int frames) {
        std::vector<Frame> out;
        for (int i = 0; i < frames; ++i) {
            if (i == 0)
                testing::pressStart(app, ear);
            else if (i == 1)
                testing::releaseStart(app, ear);
            else
                ear.runFrames(1);
            Frame f;
            for (const std::string& s : ear.namesInFrame(app.rt().frameNumber()))
                f.cue = f.cue || isCue(s);
            f.lit = flashDrawn();
            out.push_back(f);
        }
        return out;
    }
    bool isCue(const std::string& sound) {
        const AppState& s = app.st();
        return sound == s.varStartOfRoundSound || sound == s.varEndOfRoundSound ||
               sound == s.varEndOfRoundWarningSound || sound == s.varEndOfRestWarningSound ||
               sound == s.varRepeatingChimeSound;
    }
    int cuesHeard() {
        int n = 0;
        for (const auto& h : ear.heard()) n += isCue(h.name) ? 1 : 0;
        return n;
    }

    TestApp app;
    Listener ear{app};
};

// Every frame of the first round: what stands in the strip is the name of
// the shout called last, drawn as large as the strip holds it.
TEST_F(OnScreen, TheCallStandsFromItsFirstSoundUntilTheNextCall) {
    testing::pressStart(app, ear);
    const testing::Point start = testing::centreOf(app, "objStartButton");
    app.releaseAt(start.x, start.y);  // in the first frame below
    std::string last;
    int calls = 0;
    while (app.st().varTimerMode == "round") {
        const std::vector<std::string> called = frameCalls();
        if (app.st().varTimerMode != "round") break;
        if (!called.empty()) {
            last = called.back();
            ++calls;
        }
        ASSERT_EQ(call().shown(), last);
        if (!last.empty()) {
            ASSERT_EQ(drawnCall(), std::vector<std::string>{last});
            EXPECT_EQ(app.drawnText(last)->font, platform::Font::Large);
        } else {
            ASSERT_TRUE(drawnCall().empty());
        }
    }
    EXPECT_GT(calls, 3);
    // Gone at the round's end, and not back in the rest.
    EXPECT_TRUE(call().shown().empty());
    ear.runFrames(5 * kFramesPerSecond);
    EXPECT_TRUE(drawnCall().empty());
}

TEST_F(OnScreen, APauseKeepsTheCallAndResetTakesItAway) {
    testing::tapStart(app, ear);
    ASSERT_TRUE(ear.runUntil([&] { return !call().shown().empty(); }));
    const std::string shown(call().shown());
    testing::holdStartToPause(app, ear);
    EXPECT_EQ(call().shown(), shown);
    app.tap("objResetButton");
    app.runFrames(1, testing::kExactFrameMs);
    EXPECT_TRUE(call().shown().empty());
    EXPECT_TRUE(drawnCall().empty());
}

TEST_F(OnScreen, NoCallStandsWhileTheSettingIsOff) {
    app.st().varShowCall = 0;
    testing::tapStart(app, ear);
    for (int i = 0; i < 10 * kFramesPerSecond; ++i) {
        ear.runFrames(1);
        ASSERT_TRUE(drawnCall().empty()) << i;
    }
    EXPECT_FALSE(ear.shouts().empty());
}

// The cues of a round of 20 s and its rest: the start, the chimes at 13 s
// and 6 s, the warning at 5 s, the end, the rest's warning; each at least a
// second from the next.
TEST_F(OnScreen, TheRoundTimerIsLitFor15FramesFromEachCueWithTheFlashOn) {
    app.st().varFlashOnCues = 1;
    const std::vector<Frame> frames = watchFromAStart(30 * kFramesPerSecond);
    int cues = 0;
    for (std::size_t i = 0; i + 16 < frames.size(); ++i) {
        if (!frames[i].cue) continue;
        ++cues;
        for (std::size_t k = i; k < i + 15; ++k) EXPECT_TRUE(frames[k].lit) << i << "+" << k - i;
        EXPECT_FALSE(frames[i + 15].lit) << i;
    }
    EXPECT_EQ(cues, 6);
    int lit = 0;
    for (const Frame& f : frames) lit += f.lit ? 1 : 0;
    EXPECT_EQ(lit, 15 * cues);
}

TEST_F(OnScreen, NothingIsLitWithTheFlashOff) {
    testing::tapStart(app, ear);
    for (int i = 0; i < 30 * kFramesPerSecond; ++i) {
        ear.runFrames(1);
        ASSERT_FALSE(flashDrawn()) << i;
    }
    EXPECT_GE(cuesHeard(), 4);
}

struct VibrateCase {
    double setting;
    bool buzzes;
};

class Vibration : public OnScreen, public ::testing::WithParamInterface<VibrateCase> {};

TEST_P(Vibration, BuzzesAtEachCueWhereItIsOn) {
    app.st().varVibrate = GetParam().setting;
    testing::tapStart(app, ear);
    ear.runFrames(60 * kFramesPerSecond);  // the whole workout of 50 s
    const std::vector<int>& buzzes = app.backend().device.vibrations;
    ASSERT_GE(cuesHeard(), 8);
    if (GetParam().buzzes) {
        EXPECT_EQ(buzzes.size(), static_cast<std::size_t>(cuesHeard()));
    } else {
        EXPECT_TRUE(buzzes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, Vibration,
                         ::testing::Values(VibrateCase{1, true}, VibrateCase{0, false}));

}  // namespace
}  // namespace vantora
