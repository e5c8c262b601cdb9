// The mouse's wheel on every screen that a swipe scrolls: 120 units a notch,
// a trackpad's fractions as far as they go, between the same limits as a
// swipe; over the list's rows too, and a tap right after it still acts.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "base/swipe.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

struct WheelScrollCase {
    ScreenId screen;
    std::vector<double> turns;  // one wheel event a frame, in notches
    double top;                 // the view's top edge after them; < 0: the swipe limit
};

std::ostream& operator<<(std::ostream& out, const WheelScrollCase& c) {
    return out << screenName(c.screen) << testing::turnsText(c.turns);
}

constexpr double kToTheLimit = -1;

class WheelScroll : public ::testing::TestWithParam<WheelScrollCase> {
protected:
    void SetUp() override {
        app.startUp();
        app.open(GetParam().screen);
        ASSERT_EQ(app.rt().currentView().area.y, 0);
    }
    // In the middle of the visible area, over the list.
    void turn(double notches) {
        const platform::Rect& area = app.rt().currentView().area;
        app.wheelAt(area.x + area.w / 2, area.y + area.h / 2, notches);
        app.runFrames(1);
    }
    TestApp app;
};

TEST_P(WheelScroll, MovesTheListANotchAtATimeWithinItsLimits) {
    const WheelScrollCase& c = GetParam();
    for (double t : c.turns) turn(t);
    const std::optional<double> limit = swipeLimit(app.rt());
    ASSERT_TRUE(limit.has_value());
    EXPECT_DOUBLE_EQ(app.rt().currentView().area.y, c.top == kToTheLimit ? *limit : c.top);
    app.runFrames(10);
    EXPECT_DOUBLE_EQ(app.rt().currentView().area.y, c.top == kToTheLimit ? *limit : c.top)
        << "no fling follows";
}

constexpr double kNotch = objSwipeController::kUnitsPerNotch;

INSTANTIATE_TEST_SUITE_P(
    Screens, WheelScroll,
    ::testing::Values(WheelScrollCase{ScreenId::rmHelp, {1}, kNotch},
                      WheelScrollCase{ScreenId::rmHelp, {1, 1, -1}, kNotch},
                      WheelScrollCase{ScreenId::rmHelp, {2.5}, 2.5 * kNotch},
                      WheelScrollCase{ScreenId::rmHelp, {1000}, kToTheLimit},
                      WheelScrollCase{ScreenId::rmStats, {1, 1}, 2 * kNotch},
                      WheelScrollCase{ScreenId::rmStats, {1, -5}, 0},
                      WheelScrollCase{ScreenId::rmEdit, {3}, 3 * kNotch},
                      WheelScrollCase{ScreenId::rmEdit, {1000}, kToTheLimit},
                      // A trackpad: small fractions of a notch, each as far as it goes.
                      WheelScrollCase{ScreenId::rmEdit, {0.05, 0.05, 0.05, 0.05}, 0.2 * kNotch},
                      WheelScrollCase{ScreenId::rmSelectWorkout, {2}, 2 * kNotch},
                      WheelScrollCase{ScreenId::rmSelectWorkout, {-1}, 0}));

// A workout row does not take the wheel: the list scrolls under it, and a
// tap on a row right after the wheel chooses it (the wheel is no swipe).
TEST(WheelOnTheWorkoutList, ScrollsAndATapRightAfterChooses) {
    TestApp app;
    app.startUp();
    app.open(ScreenId::rmSelectWorkout);
    const platform::Control* row = app.rt().find("objWorkoutSelector").at(8);
    const platform::Rect r = app.rt().bounds(*row);
    app.wheelAt(r.x + r.w / 2, r.y + r.h / 2, 5);
    app.runFrames(1);
    ASSERT_EQ(app.rt().currentView().area.y, 5 * kNotch);
    EXPECT_EQ(app.st().varSwiping, 0);
    app.tap(*row);
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_EQ(app.st().varWorkoutId, 8);
}

}  // namespace
}  // namespace vantora
