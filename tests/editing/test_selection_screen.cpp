// The workout selection screen: the 24 rows, a tap that chooses and stores
// the workout, a tap right after a swipe that only clicks, and the loaded
// frequencies, which wait for Start or the editor.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "editing/selection_screen.hpp"
#include "shouts/workout_catalogue.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

constexpr double kTrackX = 695;  // on the scroll track at the right edge

class SelectionScreen : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        app.runFrames(1);
        open();
    }
    void open() {
        app.tap("objWorkoutName");
        ASSERT_EQ(app.screenId(), ScreenId::rmSelectWorkout);
        app.runFrames(1);
    }
    void tap(const platform::Control* c) {
        ASSERT_NE(c, nullptr) << "on " << ::testing::PrintToString(app.screenId());
        app.tap(*c);
    }
    std::vector<objWorkoutSelector*> rows() {
        std::vector<objWorkoutSelector*> found;
        for (platform::Control* c : app.rt().find("objWorkoutSelector"))
            found.push_back(dynamic_cast<objWorkoutSelector*>(c));
        return found;
    }
    objWorkoutSelector* row(double id) {
        for (objWorkoutSelector* r : rows())
            if (r->workoutId == id) return r;
        return nullptr;
    }
    double top() { return app.rt().currentView().area.y; }
    // A drag on the scroll track that moves the list up by `units`, held
    // still before the finger lifts so that nothing flings on.
    void swipeUp(double units) {
        const double y = top() + 1000;
        app.pressAt(kTrackX, y);
        app.runFrames(1);
        app.moveTo(kTrackX, y - units);
        app.runFrames(3);
        app.releaseAt(kTrackX, y - units);
        app.runFrames(1);
    }
    TestApp app;
};

TEST_F(SelectionScreen, ListsEveryWorkoutInIdOrder) {
    const auto all = rows();
    ASSERT_EQ(all.size(), 24u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->workoutId, static_cast<double>(i));
        EXPECT_EQ(all[i]->text, workoutCatalogue()[i].name);
        EXPECT_EQ(all[i]->y, 175 + 160 * static_cast<double>(i));
        EXPECT_EQ(all[i]->x, all[0]->x);
    }
    EXPECT_EQ(all.front()->text, "Bells Only");
    EXPECT_EQ(all.back()->text, "Reaction Time Drill");
    EXPECT_EQ(app.rt().first("objSwipeStopper")->y, 175 + 24 * 160);
}

// A two-line name keeps its "#" for the renderer and starts at 5 % of the
// row's width, in the small font.
TEST_F(SelectionScreen, DrawsTheNamesLeftJustifiedInTheSmallFont) {
    const objWorkoutSelector* twoLines = row(3);
    ASSERT_NE(twoLines, nullptr);
    ASSERT_NE(twoLines->text.find('#'), std::string::npos);
    const platform::Rect r = app.rt().bounds(*twoLines);
    bool found = false;
    for (const auto& t : app.backend().renderer.texts) {
        if (t.text != twoLines->text) continue;
        found = true;
        EXPECT_EQ(t.font, platform::Font::Small);
        EXPECT_DOUBLE_EQ(t.x, r.x + r.w * 0.05);
    }
    EXPECT_TRUE(found);
}

struct ChoiceCase {
    double id;
    const char* name;
};

std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) { return out << c.name; }

class Choosing : public SelectionScreen, public ::testing::WithParamInterface<ChoiceCase> {};

// The current workout (14 after the first use) is chosen like any other:
// the file is written and the list is left.
TEST_P(Choosing, MakesTheWorkoutCurrentStoresItAndReturnsToTheMainScreen) {
    const ChoiceCase& c = GetParam();
    app.rt().currentView().area.y = 175 + 160 * c.id - 400;  // as a swipe would leave it
    app.runFrames(1);
    app.st().varRoundQuantity = 8;  // not yet in the file
    app.clearSounds();
    tap(row(c.id));
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_EQ(app.st().varWorkoutId, c.id);
    EXPECT_EQ(app.iniValue("workoutid", "workoutid"), std::to_string(static_cast<int>(c.id)));
    EXPECT_NE(app.iniText().find("RoundQuantity=8"), std::string::npos);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
    app.runFrames(1);
    bool shown = false;
    for (const auto& t : app.backend().renderer.texts) shown = shown || t.text == c.name;
    EXPECT_TRUE(shown) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Workouts, Choosing,
                         ::testing::Values(ChoiceCase{21, "Kitchen Sink"},
                                           ChoiceCase{14, "Mixed Martial Arts"},
                                           ChoiceCase{23, "Reaction Time Drill"}));

TEST_F(SelectionScreen, ADragOnTheTrackScrollsTheListAndChoosesNothing) {
    swipeUp(600);
    EXPECT_EQ(top(), 600);
    EXPECT_EQ(app.screenId(), ScreenId::rmSelectWorkout);
    swipeUp(5000);
    EXPECT_EQ(top(), 175 + 24 * 160 - 1280 + 100) << "stops 100 below the stopper";
    EXPECT_EQ(app.st().varWorkoutId, 14);
}

class TapAfterSwipe : public SelectionScreen, public ::testing::WithParamInterface<int> {};

TEST_P(TapAfterSwipe, WithinFiveFramesOnlyClicks) {
    swipeUp(300);
    app.runFrames(GetParam());
    app.clearSounds();
    const std::string before = app.iniText();
    tap(row(3));
    EXPECT_EQ(app.screenId(), ScreenId::rmSelectWorkout);
    EXPECT_EQ(app.st().varWorkoutId, 14);
    EXPECT_EQ(app.iniText(), before);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
}

INSTANTIATE_TEST_SUITE_P(FramesAfterTheLift, TapAfterSwipe, ::testing::Values(0, 3));

TEST_F(SelectionScreen, OnceTheSwipeHasSettledATapChooses) {
    swipeUp(300);
    app.runFrames(10);
    tap(row(3));
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_EQ(app.st().varWorkoutId, 3);
}

// What a row shows is what answers: it is drawn up to the scroll track and
// no further, and a tap just inside its drawn right end chooses it.
TEST_F(SelectionScreen, ARowAnswersUpToTheEndItIsDrawnTo) {
    const platform::Rect r = app.rt().bounds(*row(2));
    const platform::Control* track = app.rt().first("objSwipeArea");
    ASSERT_NE(track, nullptr);
    auto& rec = app.backend().renderer;
    std::optional<double> drawnRight;
    for (const auto& p : rec.pictures)
        if (p.x == r.x && p.y == r.y) drawnRight = p.x + rec.pictureSize(p.picture).w;
    ASSERT_TRUE(drawnRight) << "the row's picture is drawn where the row stands";
    EXPECT_EQ(*drawnRight, r.x + r.w) << "drawn as far as it answers";
    EXPECT_LE(*drawnRight, track->x) << "and not under the track";
    app.pressAt(*drawnRight - 1, r.y + r.h / 2);
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_EQ(app.st().varWorkoutId, 2);
}

// The test is made at the press: a drag that begins on a row chooses it.
TEST_F(SelectionScreen, ADragThatBeginsOnARowChoosesIt) {
    const platform::Rect r = app.rt().bounds(*row(2));
    app.pressAt(r.x + 100, r.y + 60);
    app.runFrames(1);
    app.moveTo(r.x + 100, r.y - 300);
    app.runFrames(2);
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_EQ(app.st().varWorkoutId, 2);
}

// The finger that chose a workout is still down when the main screen comes
// back, over one of its fields: it is no touch of the main screen, held there
// for frames or slid onto a field, until it has been lifted.
struct CarriedCase {
    double workout;     // the row chosen
    const char* field;  // of the main screen, under the finger at the end
    bool drag;          // the finger went down on the row above the field
};

std::ostream& operator<<(std::ostream& out, const CarriedCase& c) {
    return out << c.workout << (c.drag ? ", slid onto " : ", held over ") << c.field;
}

class CarriedFinger : public SelectionScreen, public ::testing::WithParamInterface<CarriedCase> {
protected:
    static constexpr double kSlide = 200;  // how far above the field a drag begins

    // Where the field stands on the main screen, which shares the list's view.
    void SetUp() override {
        app.startUp();
        app.runFrames(1);
        const platform::Rect f = app.rt().bounds(*app.rt().first(GetParam().field));
        fieldX = f.x + f.w / 2;
        fieldY = f.y + f.h / 2;
        open();
        platform::View list = app.rt().currentView();
        const platform::View& main = app.rt().view(screenIndex(ScreenId::rmMain));
        list.area.y = main.area.y;
        ASSERT_EQ(list, main);
        ASSERT_EQ(main.area.y, 0);
    }
    // Scrolls the list so that the case's row lies under the window height
    // of the main screen's y, and presses it there.
    void pressTheRow() {
        const double y = GetParam().drag ? fieldY - kSlide : fieldY;
        const platform::Rect r = app.rt().bounds(*row(GetParam().workout));
        app.rt().currentView().area.y = r.y + r.h / 2 - y;  // as a swipe would leave it
        app.runFrames(1);
        app.clearSounds();
        ASSERT_TRUE(platform::contains(r, fieldX, top() + y));
        app.pressAt(fieldX, top() + y);
    }
    // The finger's way on the main screen: down for `frames` frames over the
    // field, lifted there.
    void holdOnTheMainScreen(int frames) {
        if (GetParam().drag) {
            app.moveTo(fieldX, fieldY);
            app.runFrames(1);
        }
        app.runFrames(frames);
        EXPECT_EQ(app.screenId(), ScreenId::rmMain) << "while the finger is down";
        app.releaseAt(fieldX, fieldY);
        app.runFrames(2);
    }
    double fieldX = 0, fieldY = 0;
};

TEST_P(CarriedFinger, OpensNoParameterScreenOnTheMainScreen) {
    pressTheRow();
    app.runFrames(1);
    ASSERT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_EQ(app.st().varWorkoutId, GetParam().workout);
    holdOnTheMainScreen(3);
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"}) << "the row's click only";
}

// Once lifted, the next touch is the main screen's own.
TEST_P(CarriedFinger, AFreshTapAfterTheLiftOpensTheParameterScreen) {
    pressTheRow();
    app.runFrames(1);
    holdOnTheMainScreen(2);
    app.clearSounds();
    app.tap(GetParam().field);
    EXPECT_EQ(app.screenId(), ScreenId::rmWorkoutParameterSet);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
}

INSTANTIATE_TEST_SUITE_P(Fields, CarriedFinger,
                         ::testing::Values(CarriedCase{21, "objRestLength", false},
                                           CarriedCase{21, "objRoundQuantity", false},
                                           CarriedCase{21, "objIntensity", false},
                                           CarriedCase{21, "objRoundLength", false},
                                           CarriedCase{6, "objRestLength", true},
                                           CarriedCase{6, "objIntensity", true}));

// The finger that opened the list from the workout name is no drag of the
// list: sliding it scrolls nothing and flings nothing on its lift, and the
// rows it passes choose nothing. A drag begun afresh scrolls.
TEST(SelectionScreenEntry, TheFingerThatOpenedTheListDoesNotScrollIt) {
    TestApp app;
    app.startUp();
    app.runFrames(1);
    const platform::Rect name = app.rt().bounds(*app.rt().first("objWorkoutName"));
    const double x = kTrackX, y = name.y + name.h / 2;
    ASSERT_TRUE(platform::contains(name, x - 20, y));
    app.pressAt(x - 20, y);
    app.runFrames(1);
    ASSERT_EQ(app.screenId(), ScreenId::rmSelectWorkout);
    app.moveTo(x, y);
    app.runFrames(1);
    app.moveTo(x, y + 400);
    app.runFrames(2);
    app.releaseAt(x, y + 400);
    app.runFrames(10);
    EXPECT_EQ(app.rt().currentView().area.y, 0);
    EXPECT_EQ(app.st().varSwiping, 0);
    EXPECT_EQ(app.screenId(), ScreenId::rmSelectWorkout);
    EXPECT_EQ(app.st().varWorkoutId, 14);

    app.pressAt(x, y + 400);
    app.runFrames(1);
    app.moveTo(x, y);
    app.runFrames(3);
    app.releaseAt(x, y);
    app.runFrames(1);
    EXPECT_EQ(app.rt().currentView().area.y, 400);
}

TEST_F(SelectionScreen, OpensAtTheTopEveryTime) {
    swipeUp(900);
    app.back();
    app.runFrames(1);
    ASSERT_EQ(app.screenId(), ScreenId::rmMain);
    open();
    EXPECT_EQ(top(), 0);
}

// Choosing loads nothing: the frequencies in use stay those of the workout
// before until the editor (or Start) reads the new record.
TEST_F(SelectionScreen, TheFrequenciesFollowOnlyWhenTheEditorOpens) {
    const std::vector<double> before = app.st().arrWorkoutData.at(0);
    ASSERT_EQ(before, defaultFrequencies(14));
    app.rt().currentView().area.y = 2500;
    app.runFrames(1);
    tap(row(22));
    ASSERT_EQ(app.st().varWorkoutId, 22);
    EXPECT_EQ(app.st().arrWorkoutData.at(0), before);
    app.tap("objEditButton");
    ASSERT_EQ(app.screenId(), ScreenId::rmEdit);
    EXPECT_EQ(app.st().arrWorkoutData.at(0), defaultFrequencies(22));
}

TEST_F(SelectionScreen, TheChoiceSurvivesARestart) {
    tap(row(5));
    TestApp again(app.settingsDirectory());
    again.startUp();
    EXPECT_EQ(again.st().varWorkoutId, 5);
}

}  // namespace
}  // namespace vantora
