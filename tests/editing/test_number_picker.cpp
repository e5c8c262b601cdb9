// The digit picker on the workout parameter screen: one step a frame for a
// movement of more than 15 units, a click on every step also at a limit, the
// second tens held at 5, and the working copy taken when the drag ends.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editing/number_picker.hpp"
#include "support/pickers.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;
using S = AppState;

constexpr ScreenId kParameters = ScreenId::rmWorkoutParameterSet;

struct DragCase {
    const char* picker;
    double S::*digit;
    double S::*workingCopy;
    double startDigit;
    std::vector<double> moves;  // the finger's offset from the press, one per frame; up < 0
    int shown;
    int clicks;
};

std::ostream& operator<<(std::ostream& out, const DragCase& c) {
    out << c.picker << " from " << c.startDigit << " by";
    for (double m : c.moves) out << ' ' << m;
    return out;
}

class PickerDrag : public ::testing::TestWithParam<DragCase> {
protected:
    void SetUp() override {
        app.startUp();
        app.st().*GetParam().digit = GetParam().startDigit;
        app.rt().gotoScreen(screenIndex(ScreenId::rmWorkoutParameterSet));
        app.runFrames(1);
        app.clearSounds();
    }
    objNumberPickerParent& picker() {
        auto* p = dynamic_cast<objNumberPickerParent*>(app.rt().first(GetParam().picker));
        EXPECT_NE(p, nullptr) << GetParam().picker;
        return *p;
    }
    // Presses in the middle of the picker, moves frame by frame, lifts the
    // finger where the last move left it.
    void drag() {
        const platform::Rect r = app.rt().bounds(picker());
        const double x = r.x + r.w / 2, y = r.y + r.h / 2;
        app.pressAt(x, y);
        app.runFrames(1);
        double last = 0;
        for (double m : GetParam().moves) {
            app.moveTo(x, y + m);
            app.runFrames(1);
            last = m;
        }
        app.releaseAt(x, y + last);
        app.runFrames(1);
    }
    TestApp app;
};

TEST_P(PickerDrag, StepsAndClicksAndCommitsTheWorkingCopy) {
    const DragCase& c = GetParam();
    drag();
    EXPECT_EQ(picker().index, c.shown);
    EXPECT_EQ(picker().frame, c.shown);
    EXPECT_EQ(app.st().*c.workingCopy, c.shown);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>(c.clicks, "sndButton"));
    EXPECT_EQ(app.st().*c.digit, c.startDigit) << "only Save commits the length";
}

INSTANTIATE_TEST_SUITE_P(
    Drags, PickerDrag,
    ::testing::Values(
        DragCase{"objRoundMinuteOnes",
                 &S::varRoundMinuteOnes,
                 &S::varRoundMinuteOnesTemp,
                 5,
                 {-40},
                 6,
                 1},
        DragCase{"objRoundMinuteOnes",
                 &S::varRoundMinuteOnes,
                 &S::varRoundMinuteOnesTemp,
                 5,
                 {40},
                 4,
                 1},
        DragCase{"objRestSecondOnes",
                 &S::varRestSecondOnes,
                 &S::varRestSecondOnesTemp,
                 3,
                 {-20, -40, -60},
                 6,
                 3},
        // Each step measures afresh from where it was taken.
        DragCase{"objRoundSecondOnes",
                 &S::varRoundSecondOnes,
                 &S::varRoundSecondOnesTemp,
                 3,
                 {-20, -20, -30},
                 4,
                 1},
        DragCase{
            "objRestMinuteOnes", &S::varRestMinuteOnes, &S::varRestMinuteOnesTemp, 1, {-15}, 1, 0},
        DragCase{
            "objRestMinuteOnes", &S::varRestMinuteOnes, &S::varRestMinuteOnesTemp, 1, {15}, 1, 0},
        // The second 15 is measured from the press, not from the first.
        DragCase{"objRestMinuteOnes",
                 &S::varRestMinuteOnes,
                 &S::varRestMinuteOnesTemp,
                 1,
                 {-15, -30},
                 2,
                 1},
        DragCase{"objRoundMinuteTens",
                 &S::varRoundMinuteTens,
                 &S::varRoundMinuteTensTemp,
                 9,
                 {-16},
                 9,
                 1},
        DragCase{"objRoundSecondOnes",
                 &S::varRoundSecondOnes,
                 &S::varRoundSecondOnesTemp,
                 0,
                 {16, 32},
                 0,
                 2},
        DragCase{"objRoundSecondTens",
                 &S::varRoundSecondTens,
                 &S::varRoundSecondTensTemp,
                 4,
                 {-20, -40},
                 5,
                 2},
        DragCase{
            "objRestSecondTens", &S::varRestSecondTens, &S::varRestSecondTensTemp, 5, {-20}, 5, 1},
        DragCase{
            "objRestSecondTens", &S::varRestSecondTens, &S::varRestSecondTensTemp, 5, {20}, 4, 1},
        // A second-tens digit above 5 from a hand-edited file shows as 5.
        DragCase{
            "objRoundSecondTens", &S::varRoundSecondTens, &S::varRoundSecondTensTemp, 8, {}, 5, 0},
        // Out of the picker (70 units above its middle is its top edge) and
        // on: the drag follows the finger until it lifts, wherever it is.
        DragCase{"objRestMinuteTens",
                 &S::varRestMinuteTens,
                 &S::varRestMinuteTensTemp,
                 2,
                 {-20, -40, -60, -80, -100, -120, -140, -160},
                 9,
                 8},
        DragCase{"objRestMinuteTens",
                 &S::varRestMinuteTens,
                 &S::varRestMinuteTensTemp,
                 2,
                 {-20, -90, -20, -50},
                 4,
                 4}));

// The mouse's wheel over a digit wheel of any of its screens: a notch is a
// step with a click (toward the user brings the digit below, as a finger
// pushing the wheel up does), however many pixels a browser makes of it; a
// trackpad's fractions add up to a step at half a notch; the working copy
// takes each step at once.
struct WheelCase {
    ScreenId screen;
    const char* picker;
    double S::*digit;
    double S::*workingCopy;
    double startDigit;
    std::vector<double> turns;  // one wheel event a frame, in notches
    int shown;
    int clicks;
};

std::ostream& operator<<(std::ostream& out, const WheelCase& c) {
    return out << c.picker << " from " << c.startDigit << testing::turnsText(c.turns);
}

class PickerWheel : public ::testing::TestWithParam<WheelCase> {};

TEST_P(PickerWheel, StepsANotchAtATime) {
    const WheelCase& c = GetParam();
    TestApp app;
    app.startUp();
    app.st().*c.digit = c.startDigit;
    app.open(c.screen);
    auto* picker = dynamic_cast<objNumberPickerParent*>(app.rt().first(c.picker));
    ASSERT_NE(picker, nullptr) << c.picker;
    app.clearSounds();
    app.wheelOver(c.picker, c.turns);
    EXPECT_EQ(picker->index, c.shown);
    EXPECT_EQ(picker->frame, c.shown);
    EXPECT_EQ(app.st().*c.workingCopy, c.shown);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>(c.clicks, "sndButton"));
    EXPECT_EQ(app.st().*c.digit, c.startDigit) << "only Save commits the time";
}

INSTANTIATE_TEST_SUITE_P(
    Turns, PickerWheel,
    ::testing::Values(WheelCase{kParameters,
                                "objRoundMinuteOnes",
                                &S::varRoundMinuteOnes,
                                &S::varRoundMinuteOnesTemp,
                                5,
                                {1},
                                6,
                                1},
                      WheelCase{kParameters,
                                "objRoundMinuteOnes",
                                &S::varRoundMinuteOnes,
                                &S::varRoundMinuteOnesTemp,
                                5,
                                {-1, -1, -1},
                                2,
                                3},
                      // Two notches in one event are two steps, with one click.
                      WheelCase{kParameters,
                                "objRestMinuteTens",
                                &S::varRestMinuteTens,
                                &S::varRestMinuteTensTemp,
                                1,
                                {2},
                                3,
                                1},
                      // A browser's notch of 120 pixels is still one step.
                      WheelCase{kParameters,
                                "objRestSecondOnes",
                                &S::varRestSecondOnes,
                                &S::varRestSecondOnesTemp,
                                0,
                                {1.2, 1.2, 1.2, 1.2, 1.2},
                                5,
                                5},
                      // A trackpad: fractions, a step once they reach half a notch.
                      WheelCase{kParameters,
                                "objRestSecondOnes",
                                &S::varRestSecondOnes,
                                &S::varRestSecondOnesTemp,
                                4,
                                {0.2, 0.2, 0.2, 0.2, 0.2},
                                5,
                                1},
                      WheelCase{kParameters,
                                "objRestSecondOnes",
                                &S::varRestSecondOnes,
                                &S::varRestSecondOnesTemp,
                                4,
                                {0.2, 0.2, 0.2, 0.2, 0.2, 0.2},
                                6,
                                2},
                      WheelCase{kParameters,
                                "objRestSecondOnes",
                                &S::varRestSecondOnes,
                                &S::varRestSecondOnesTemp,
                                4,
                                {0.3, -0.3, 0.3, -0.3},
                                4,
                                0},
                      WheelCase{kParameters,
                                "objRoundSecondTens",
                                &S::varRoundSecondTens,
                                &S::varRoundSecondTensTemp,
                                4,
                                {1, 1},
                                5,
                                2},
                      WheelCase{kParameters,
                                "objRoundMinuteTens",
                                &S::varRoundMinuteTens,
                                &S::varRoundMinuteTensTemp,
                                0,
                                {-1},
                                0,
                                1},
                      WheelCase{ScreenId::rmEndOfRoundWarningTime,
                                "objEndOfRoundWarningSecondOnes",
                                &S::varEndOfRoundSecondOnes,
                                &S::varEndOfRoundSecondOnesTemp,
                                5,
                                {-1},
                                4,
                                1},
                      WheelCase{ScreenId::rmEndOfRestWarningTime,
                                "objEndOfRestWarningSecondTens",
                                &S::varEndOfRestSecondTens,
                                &S::varEndOfRestSecondTensTemp,
                                3,
                                {3},
                                5,
                                1},
                      WheelCase{ScreenId::rmRepeatingChimeTime,
                                "objRepeatingChimeMinuteOnes",
                                &S::varRepeatingChimeMinuteOnes,
                                &S::varRepeatingChimeMinuteOnesTemp,
                                0,
                                {1},
                                1,
                                1}));

// The ^ and v drawn above and below the window: a tap on one turns the wheel
// by one, to the digit drawn beside it, with a click; a tap in the window
// does nothing, and a press on an arrow that drags is a drag only.
struct ArrowCase {
    const char* name;
    double startDigit;
    double pressAt;  // from the picker's top
    double moveBy;   // before the release, up < 0
    int shown;
    int clicks;
};

void PrintTo(const ArrowCase& c, std::ostream* out) { *out << c.name; }

class PickerArrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(PickerArrows, TurnTheWheelByOneOnATap) {
    const ArrowCase& c = GetParam();
    TestApp app;
    app.startUp();
    app.st().varRoundMinuteOnes = c.startDigit;
    app.open(kParameters);
    auto* picker = dynamic_cast<objNumberPickerParent*>(app.rt().first("objRoundMinuteOnes"));
    ASSERT_NE(picker, nullptr);
    app.clearSounds();
    const platform::Rect r = app.rt().bounds(*picker);
    const double x = r.x + r.w / 2, y = r.y + c.pressAt;
    app.pressAt(x, y);
    app.runFrames(1);
    app.moveTo(x, y + c.moveBy);
    app.runFrames(1);
    app.releaseAt(x, y + c.moveBy);
    app.runFrames(1);
    EXPECT_EQ(picker->index, c.shown);
    EXPECT_EQ(app.st().varRoundMinuteOnesTemp, c.shown);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>(c.clicks, "sndButton"));
}

INSTANTIATE_TEST_SUITE_P(Taps, PickerArrows,
                         ::testing::Values(ArrowCase{"Up", 5, 10, 0, 4, 1},
                                           ArrowCase{"Down", 5, 130, 0, 6, 1},
                                           ArrowCase{"UpAtZero", 0, 10, 0, 0, 1},
                                           ArrowCase{"DownAtNine", 9, 130, 5, 9, 1},
                                           ArrowCase{"InTheWindow", 5, 70, 0, 5, 0},
                                           ArrowCase{"UpThenADragUp", 5, 30, -20, 6, 1},
                                           // Pressed on the v, lifted below the wheel: no tap.
                                           ArrowCase{"DownLiftedElsewhere", 5, 135, 10, 5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second-tens wheel at 5 taps down to 5 again: it never shows more.
TEST(PickerArrowsAtALimit, TheSecondTensStayAtFive) {
    TestApp app;
    app.startUp();
    app.st().varRestSecondTens = 5;
    app.open(kParameters);
    auto* picker = dynamic_cast<objNumberPickerParent*>(app.rt().first("objRestSecondTens"));
    ASSERT_NE(picker, nullptr);
    const platform::Rect r = app.rt().bounds(*picker);
    app.tapAt(r.x + r.w / 2, r.y + r.h - 5);
    EXPECT_EQ(picker->index, 5);
    EXPECT_EQ(app.st().varRestSecondTensTemp, 5);
}

// The digits beside the one in the window are the ones the wheel can turn to:
// none above 0, none below 9, and none below 5 on a second-tens wheel.
struct NeighbourCase {
    ScreenId screen;
    const char* picker;
    double S::*digit;
    double startDigit;
    int shown;
    int above;  // -1: none
    int below;
};

std::ostream& operator<<(std::ostream& out, const NeighbourCase& c) {
    return out << c.picker << " at " << c.startDigit;
}

// The frames of `picture` drawn at the picker's place in the last frame.
std::vector<int> framesAt(TestApp& app, const platform::Control& picker, const char* picture) {
    std::vector<int> frames;
    for (const auto& p : app.backend().renderer.pictures)
        if (p.picture == picture && p.x == picker.x && p.y == picker.y) frames.push_back(p.frame);
    return frames;
}

std::vector<int> framesOrNone(int frame) {
    return frame < 0 ? std::vector<int>{} : std::vector<int>{frame};
}

class PickerNeighbours : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(PickerNeighbours, ShowOnlyDigitsTheWheelCanReach) {
    const NeighbourCase& c = GetParam();
    TestApp app;
    app.startUp();
    app.st().*c.digit = c.startDigit;
    app.open(c.screen);
    const platform::Control* picker = app.rt().first(c.picker);
    ASSERT_NE(picker, nullptr) << c.picker;
    EXPECT_EQ(framesAt(app, *picker, "sprNumberPicker"), std::vector<int>{c.shown});
    EXPECT_EQ(framesAt(app, *picker, "sprNumberPickerAbove"), framesOrNone(c.above));
    EXPECT_EQ(framesAt(app, *picker, "sprNumberPickerBelow"), framesOrNone(c.below));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, PickerNeighbours,
    ::testing::Values(
        NeighbourCase{kParameters, "objRoundMinuteOnes", &S::varRoundMinuteOnes, 0, 0, -1, 1},
        NeighbourCase{kParameters, "objRoundMinuteOnes", &S::varRoundMinuteOnes, 9, 9, 8, -1},
        NeighbourCase{kParameters, "objRestMinuteTens", &S::varRestMinuteTens, 4, 4, 3, 5},
        NeighbourCase{kParameters, "objRoundSecondTens", &S::varRoundSecondTens, 0, 0, -1, 1},
        NeighbourCase{kParameters, "objRoundSecondTens", &S::varRoundSecondTens, 5, 5, 4, -1},
        NeighbourCase{kParameters, "objRestSecondTens", &S::varRestSecondTens, 4, 4, 3, 5},
        // A hand-edited second tens of 8 shows as 5, with nothing below.
        NeighbourCase{kParameters, "objRoundSecondTens", &S::varRoundSecondTens, 8, 5, 4, -1},
        NeighbourCase{ScreenId::rmEndOfRoundWarningTime, "objEndOfRoundWarningSecondTens",
                      &S::varEndOfRoundSecondTens, 5, 5, 4, -1},
        NeighbourCase{ScreenId::rmRepeatingChimeTime, "objRepeatingChimeSecondOnes",
                      &S::varRepeatingChimeSecondOnes, 9, 9, 8, -1},
        NeighbourCase{ScreenId::rmEndOfRestWarningTime, "objEndOfRestWarningMinuteTens",
                      &S::varEndOfRestMinuteTens, 0, 0, -1, 1}));

// Dialled to its limit, the wheel stops showing the digit past it.
TEST(PickerNeighbours, ADragToTheLimitLeavesNothingBeyondIt) {
    TestApp app;
    app.startUp();
    app.st().varRoundSecondTens = 3;
    app.open(ScreenId::rmWorkoutParameterSet);
    testing::dialPicker(app, "objRoundSecondTens", 5);
    const platform::Control& picker = *app.rt().first("objRoundSecondTens");
    EXPECT_EQ(framesAt(app, picker, "sprNumberPickerAbove"), std::vector<int>{4});
    EXPECT_TRUE(framesAt(app, picker, "sprNumberPickerBelow").empty());
    testing::dialPicker(app, "objRoundSecondTens", 0);
    EXPECT_TRUE(framesAt(app, picker, "sprNumberPickerAbove").empty());
    EXPECT_EQ(framesAt(app, picker, "sprNumberPickerBelow"), std::vector<int>{1});
}

}  // namespace
}  // namespace vantora
