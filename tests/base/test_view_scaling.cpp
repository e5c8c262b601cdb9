// Fitting the virtual screen to the display, and swipe scrolling with its
// fling, its limits and the swipe flag.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/swipe.hpp"
#include "base/view_scaling.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

struct ScaleCase {
    double dw, dh;
    double viewWidth, left;
};

class Scaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scaling, FillsTheHeightAndCentresTheWidth) {
    const ScaleCase& c = GetParam();
    TestApp app;
    app.backend().renderer.display = {c.dw, c.dh};
    app.startUp();
    for (int i = 0; i < app.rt().screenCount(); ++i) {
        const platform::View& v = app.rt().view(i);
        if (i == 4) {
            EXPECT_EQ(v.area.w, 720) << "position 4 keeps its designed view";
            continue;
        }
        EXPECT_DOUBLE_EQ(v.area.w, c.viewWidth) << kScreenNames[i];
        EXPECT_DOUBLE_EQ(v.area.h, 1280);
        EXPECT_DOUBLE_EQ(v.area.x, c.left);
        EXPECT_DOUBLE_EQ(v.area.y, 0);
        EXPECT_DOUBLE_EQ(v.port.w, c.dw);
        EXPECT_DOUBLE_EQ(v.port.h, c.dh);
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, Scaling,
                         ::testing::Values(ScaleCase{960, 1280, 960, -120},
                                           ScaleCase{1080, 1920, 720, 0},
                                           ScaleCase{720, 1280, 720, 0}));

// Narrower than 9:16: the whole width, and the spare height as even margins
// above and below the 1280 units.
struct TallCase {
    double dw, dh;
    double viewHeight, top;
};

void PrintTo(const TallCase& c, std::ostream* out) { *out << c.dw << "x" << c.dh; }

class TallScaling : public ::testing::TestWithParam<TallCase> {};

TEST_P(TallScaling, ShowsTheWholeWidthWithEvenMarginsAboveAndBelow) {
    const TallCase& c = GetParam();
    TestApp app;
    app.backend().renderer.display = {c.dw, c.dh};
    app.startUp();
    for (int i = 0; i < app.rt().screenCount(); ++i) {
        if (i == 4) continue;
        const platform::View& v = app.rt().view(i);
        EXPECT_DOUBLE_EQ(v.area.x, 0) << kScreenNames[i];
        EXPECT_DOUBLE_EQ(v.area.w, 720);
        EXPECT_DOUBLE_EQ(v.area.h, c.viewHeight);
        EXPECT_DOUBLE_EQ(v.port.w, c.dw);
        EXPECT_DOUBLE_EQ(v.port.h, c.dh);
        EXPECT_DOUBLE_EQ(v.port.x, 0);
        EXPECT_DOUBLE_EQ(v.port.y, 0);
        EXPECT_DOUBLE_EQ(v.area.y, c.top);
    }
    EXPECT_DOUBLE_EQ(c.top + c.viewHeight - 1280, -c.top) << "the margins are even";
    // Undistorted: as many pixels to the unit across as down, but for the
    // rounding of the view's height to a whole unit.
    const platform::View& v = app.rt().currentView();
    EXPECT_NEAR(v.port.w / v.area.w, v.port.h / v.area.h, 0.5 * v.port.h / v.area.h / v.area.h);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, TallScaling,
    ::testing::Values(TallCase{640, 1280, 1440, -80}, TallCase{540, 1200, 1600, -160},
                      TallCase{1080, 2400, 1600, -160}, TallCase{400, 1600, 2880, -800},
                      TallCase{1170, 2532, 1558, -139}, TallCase{719, 1280, 1282, -1}));

TEST(Scaling, AResizedWindowIsFittedAgainKeepingTheScroll) {
    TestApp app;
    app.startUp();
    app.rt().currentView().area.y = 37;
    app.backend().renderer.display = {600, 600};
    app.rt().pushInput({platform::InputEvent::Kind::Resize});
    app.runFrames(1);
    EXPECT_DOUBLE_EQ(app.rt().currentView().area.w, 1280);
    EXPECT_DOUBLE_EQ(app.rt().currentView().area.y, 37);
}

// A window that changes shape on a screen: one whose top edge stands where
// the fit put it moves with the new fit, a scrolled one keeps its top edge.
struct ResizeCase {
    const char* name;
    ScreenId screen;
    std::optional<double> scrolledTo;
    std::vector<platform::Size> displays;  // one after the other, from 9:16
    double top, height;
};

void PrintTo(const ResizeCase& c, std::ostream* out) { *out << c.name; }

class Resizing : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(Resizing, FitsTheViewAgain) {
    const ResizeCase& c = GetParam();
    TestApp app;
    app.startUp();
    app.open(c.screen);
    if (c.scrolledTo) app.rt().currentView().area.y = *c.scrolledTo;
    for (const platform::Size& display : c.displays) {
        app.backend().renderer.display = display;
        app.rt().pushInput({platform::InputEvent::Kind::Resize});
        app.runFrames(2);
    }
    EXPECT_DOUBLE_EQ(app.rt().currentView().area.y, c.top);
    EXPECT_DOUBLE_EQ(app.rt().currentView().area.h, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Resizing,
    ::testing::Values(
        ResizeCase{"TurnedTall", ScreenId::rmMain, std::nullopt, {{540, 1200}}, -160, 1600},
        ResizeCase{"TurnedTallAndBack",
                   ScreenId::rmMain,
                   std::nullopt,
                   {{540, 1200}, {720, 1280}},
                   0,
                   1280},
        ResizeCase{
            "TallerStill", ScreenId::rmMain, std::nullopt, {{540, 1200}, {400, 1600}}, -800, 2880},
        ResizeCase{"AScrolledListTurnedTall", ScreenId::rmHelp, 500, {{540, 1200}}, 500, 1600},
        // The refit puts the top margin back; the swipe controller takes it
        // away again, so the list still opens at its top.
        ResizeCase{
            "AListAtItsTopTurnedTall", ScreenId::rmHelp, std::nullopt, {{540, 1200}}, 0, 1600}),
    [](const auto& info) { return std::string(info.param.name); });

// A scrolling screen of the test's own: the stopper at y 3500, like help.
class Swipe : public ::testing::Test {
protected:
    void SetUp() override {
        app.backend().renderer.display = {1080, 1920};
        const int scrollTest =
            app.rt().addScreen({[this] { createSwipeScrolling(app.ctx(), 100, 3500); }, {}});
        app.startUp();
        app.rt().gotoScreen(scrollTest);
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
        move(1500 - pixels);
        frame();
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
    EXPECT_EQ(app.st().varSwiping, 0);
    frame();
    EXPECT_EQ(app.st().varSwiping, 1);
    up(1400);
    frame();
    int framesAfterLift = 0;
    while (app.st().varSwiping == 1 && framesAfterLift < 20) {
        frame();
        ++framesAfterLift;
    }
    EXPECT_EQ(framesAfterLift, 5);
}

TEST_F(Swipe, AFlingOfFiftyMovesOneHundredFortyUnitsInFourFrames) {
    dragBy(1000);
    const double start = view().area.y;
    down(1500);
    frame();
    move(1400);  // a fast flick: 100 pixels in the last frame
    frame();
    up(1400);
    frame();  // the lift takes 50 as the fling
    const double lifted = view().area.y;
    std::vector<double> steps;
    for (int i = 0; i < 6; ++i) {
        const double before = view().area.y;
        frame();
        steps.push_back(view().area.y - before);
    }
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
    EXPECT_EQ(view().area.y, 3500 - 1280 + 100);
}

TEST_F(Swipe, TheSwipeAreaFollowsTheView) {
    dragBy(300);
    const platform::Control* area = app.rt().first("objSwipeArea");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->x, 670);
    EXPECT_EQ(area->y, view().area.y);
}

// On a tall display the view is taller than 1280 units: the view's bottom
// edge still stops 100 units below the stopper, and the drag is still one
// unit per pixel.
TEST(SwipeOnATallDisplay, StopsWithTheBottomEdgeOneHundredBelowTheStopper) {
    TestApp app;
    app.backend().renderer.display = {540, 1200};
    // Past the screens the app fits: the test's screen takes the fit itself.
    const int scrollTest = app.rt().addScreen({[&app] {
                                                   app.rt().currentView() = fittedView({540, 1200});
                                                   createSwipeScrolling(app.ctx(), 100, 3500);
                                               },
                                               {}});
    app.startUp();
    app.rt().gotoScreen(scrollTest);
    app.runFrames(2);
    platform::View& view = app.rt().currentView();
    ASSERT_DOUBLE_EQ(view.area.h, 1600);
    EXPECT_DOUBLE_EQ(view.area.y, 0) << "the top margin is scrolled away: the list shows more";
    auto drag = [&app](double from, double to) {
        app.rt().pushInput({platform::InputEvent::Kind::PointerDown, 270, from});
        app.runFrames(1);
        app.rt().pushInput({platform::InputEvent::Kind::PointerMove, 270, to});
        app.runFrames(3);
        app.rt().pushInput({platform::InputEvent::Kind::PointerUp, 270, to});
        app.runFrames(1);
    };
    drag(1000, 800);
    EXPECT_DOUBLE_EQ(view.area.y, 200);
    for (int i = 0; i < 20; ++i) drag(1100, 100);
    EXPECT_DOUBLE_EQ(view.area.y + view.area.h, 3500 + 100);
}

}  // namespace
}  // namespace vantora
