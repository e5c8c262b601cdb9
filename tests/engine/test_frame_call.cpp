// The frame call a backend's host drives: the time each frame sees, and the
// end of the app.
#include <gtest/gtest.h>

#include <vector>

#include "engine/frame_call.hpp"
#include "platform/headless/headless_backend.hpp"

namespace vantora::platform {
namespace {

// Notes the clock reading in two phases of each frame; ends the app in the
// frame whose reading reaches `endAt`.
class ClockReader : public Control {
public:
    ClockReader(Runtime& rt, Clock& clock, double endAt)
        : Control("ClockReader"), rt_(rt), clock_(clock), endAt_(endAt) {}
    void onStartOfFrame() override { atStart.push_back(clock_.nowMillis()); }
    void onFrame() override {
        atWork.push_back(clock_.nowMillis());
        if (clock_.nowMillis() >= endAt_) rt_.endApp();
    }
    std::vector<double> atStart, atWork;

private:
    Runtime& rt_;
    Clock& clock_;
    double endAt_;
};

struct FrameCallTest : ::testing::Test {
    FrameCallTest() : rt(renderer, renderer) {
        rt.start(rt.addScreen({[this] { reader = &rt.create<ClockReader>(rt, clock, 50); }, {}}));
    }
    headless::RecordingRenderer renderer;
    Runtime rt;
    FrameClock clock;
    ClockReader* reader = nullptr;
};

TEST_F(FrameCallTest, EveryPhaseOfAFrameSeesTheReadingItWasGivenAndItNeverGoesBack) {
    EXPECT_TRUE(runFrame(rt, clock, 16.5));
    EXPECT_TRUE(runFrame(rt, clock, 33.25));
    EXPECT_TRUE(runFrame(rt, clock, 20));  // a host's reading from before the last one
    EXPECT_EQ(reader->atStart, (std::vector<double>{16.5, 33.25, 33.25}));
    EXPECT_EQ(reader->atWork, reader->atStart);
    EXPECT_EQ(rt.frameNumber(), 3u);
}

TEST_F(FrameCallTest, TheFrameThatEndsTheAppSaysSoAndNoFrameRunsAfterIt) {
    EXPECT_TRUE(runFrame(rt, clock, 40));
    EXPECT_FALSE(runFrame(rt, clock, 50));
    EXPECT_FALSE(runFrame(rt, clock, 60));
    EXPECT_EQ(rt.frameNumber(), 2u);
    EXPECT_EQ(clock.nowMillis(), 50);
}

}  // namespace
}  // namespace vantora::platform
