// Fitting the virtual screen to the display, and swipe scrolling with its
// fling, its limits and the swipe flag.
#include <gtest/gtest.h>

#include "shell/swipe.hpp"
#include "shell/view_scaling.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

// Checks that start-up and a resize fit each screen's view to the window's shape, and that swiping
// scrolls a view within its limits. The scaling tests set a display size on the fake renderer and
// read back the views. The swipe tests queue pointer events and then run frames, because input
// only acts when a frame runs. The order of events and frames therefore decides what speed and
// flag a test sees.
struct ScaleCase {
    double dw, dh;
    double viewWidth, left;
};

class Scaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scaling, FillsTheHeightAndCentresTheWidth) {
    const ScaleCase& c = GetParam();
    TestApp app;
    // The display must be set before startUp, which fits the views to it.
    app.backend().renderer.display = {c.dw, c.dh};
    app.startUp();
    for (int i = 0; i < app.rt().screenCount(); ++i) {
        const platform::View& v = app.rt().view(i);
        if (i == 4) {
            EXPECT_EQ(v.area.w, 720) << "position 4 keeps its designed view";
            continue;
        }
        EXPECT_DOUBLE_EQ(v.area.w, c.viewWidth) << app.rt().screenName(i);
        EXPECT_DOUBLE_EQ(v.area.h, 1280);
        EXPECT_DOUBLE_EQ(v.area.x, c.left);
        EXPECT_DOUBLE_EQ(v.area.y, 0);
        EXPECT_DOUBLE_EQ(v.port.w, c.dw);
        EXPECT_DOUBLE_EQ(v.port.h, c.dh);
    }
}

// The height stays 1280, so the width is 1280 * dw / dh and the left edge (720 - width) / 2: 960
// by 1280 gives 960 and -120, while 1080 by 1920 gives 720 and 0.
INSTANTIATE_TEST_SUITE_P(Displays, Scaling,
                         ::testing::Values(ScaleCase{640, 1280, 640, 40},
                                           ScaleCase{960, 1280, 960, -120},
                                           ScaleCase{1080, 1920, 720, 0},
                                           ScaleCase{720, 1280, 720, 0}));

TEST(Scaling, AResizedWindowIsFittedAgainKeepingTheScroll) {
    TestApp app;
    app.startUp();
    // Any nonzero scroll would do; it shows that refitting to the square window, 1280 * 600 / 600
    // = 1280 wide, leaves y alone.
    app.rt().currentView().area.y = 37;
    app.backend().renderer.display = {600, 600};
    app.rt().pushInput({platform::InputEvent::Kind::Resize});
    app.runFrames(1);
    EXPECT_DOUBLE_EQ(app.rt().currentView().area.w, 1280);
    EXPECT_DOUBLE_EQ(app.rt().currentView().area.y, 37);
}

// A scrolling screen of the test's own: the stopper at y 3500, like help.
class Swipe : public ::testing::Test {
protected:
    void SetUp() override {
        app.backend().renderer.display = {1080, 1920};
        app.rt().addScreen({"rmScrollTest", [this] {
                                createSwipeScrolling(app.ctx(), 100, 3500);
                            }, {}});
        app.startUp();
        app.rt().gotoScreen("rmScrollTest");
        app.runFrames(1);
    }
    platform::View& view() { return app.rt().currentView(); }
    // Pointer events in window pixels.
    void down(double py) { app.rt().pushInput({platform::InputEvent::Kind::PointerDown, 500, py}); }
    void move(double py) { app.rt().pushInput({platform::InputEvent::Kind::PointerMove, 500, py}); }
    void up(double py) { app.rt().pushInput({platform::InputEvent::Kind::PointerUp, 500, py}); }
    void frame() { app.runFrames(1); }
    // Scrolls to `top` with a drag that ends at rest.
    void dragBy(double pixels) {
        down(1500);
        frame();
        // A positive distance moves the finger up the window, which scrolls the view down.
        move(1500 - pixels);
        frame();
        // This second frame sees no further movement, so the lift finds the finger at rest and
        // starts no fling that would add to the distance.
        frame();
        up(1500 - pixels);
        frame();
    }

    TestApp app;
};

TEST_F(Swipe, ATapWithoutMovementNeverSetsTheFlag) {
    down(800);
    frame();
    frame();
    up(800);
    frame();
    EXPECT_EQ(app.st().varSwiping, 0);
    EXPECT_EQ(view().area.y, 0);
}

// 100 pixels of a 1920-pixel display are 100 units, which it shows as 150.
TEST_F(Swipe, TheViewMovesOneUnitPerPixel) {
    dragBy(100);
    EXPECT_DOUBLE_EQ(view().area.y, 100);
}

// The pointer a frame's input brings is measured at the start of the next.
TEST_F(Swipe, TheFlagLastsFiveFramesAfterTheFingerLifts) {
    down(1500);
    frame();
    move(1400);
    frame();
    // The move has arrived but is not measured yet, so the flag rises one frame later.
    EXPECT_EQ(app.st().varSwiping, 0);
    frame();
    EXPECT_EQ(app.st().varSwiping, 1);
    up(1400);
    frame();
    int framesAfterLift = 0;
    // The bound of 20 makes a flag that never clears fail the check below instead of hanging the
    // test.
    while (app.st().varSwiping == 1 && framesAfterLift < 20) {
        frame();
        ++framesAfterLift;
    }
    EXPECT_EQ(framesAfterLift, 5);
}

TEST_F(Swipe, AFlingOfFiftyMovesOneHundredFortyUnitsInFourFrames) {
    // Starting at 1000 keeps the limits out of the way: 1000 + 100 + 140 is well short of 2320.
    dragBy(1000);
    const double start = view().area.y;
    down(1500);
    frame();
    move(1400);  // a fast flick: 100 pixels in the last frame
    frame();
    up(1400);
    frame();     // the lift takes 50 as the fling
    const double lifted = view().area.y;
    std::vector<double> steps;
    for (int i = 0; i < 6; ++i) {
        const double before = view().area.y;
        frame();
        steps.push_back(view().area.y - before);
    }
    // The fling loses 10 a frame and stops once it is down to 10: 50 + 40 + 30 + 20 = 140.
    EXPECT_EQ(steps, (std::vector<double>{50, 40, 30, 20, 0, 0}));
    EXPECT_DOUBLE_EQ(lifted, start + 100);
}

TEST_F(Swipe, AFlingOfTenDoesNotMove) {
    dragBy(1000);
    down(1500);
    frame();
    move(1490);
    frame();
    up(1490);
    frame();
    const double lifted = view().area.y;
    frame();
    frame();
    EXPECT_EQ(view().area.y, lifted);
}

TEST_F(Swipe, ScrollingStopsAtTheTopAndBelowTheStopper) {
    dragBy(-500);
    EXPECT_EQ(view().area.y, 0);
    dragBy(10000);
    // At the lower limit the view's bottom edge is 100 units below the stopper, so its top is at
    // 2320.
    EXPECT_EQ(view().area.y, 3500 - 1280 + 100);
}

TEST_F(Swipe, TheSwipeAreaFollowsTheView) {
    dragBy(300);
    const platform::Control* area = app.rt().first("objSwipeArea");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->x, 670);
    EXPECT_EQ(area->y, view().area.y);
}

}  // namespace
}  // namespace vantora
