// The app's confirmation dialogs hold the screen: while one is up, a tap, a
// drag or the wheel anywhere, inside its box or outside it, reaches nothing
// beneath it (a tap outside does nothing), while its OK and Cancel work.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

struct DialogCase {
    ScreenId screen;
    const char* opener;  // the control that opens the dialog
    const char* box;
    const char* ok;
    const char* cancel;
    double top;              // where the screen's list stands when it opens
    const char* underneath;  // a control that lies under the box and answers a press
};

std::ostream& operator<<(std::ostream& out, const DialogCase& c) {
    return out << c.box << " with the list at " << c.top;
}

// Points inside the box as fractions of its width and height, off OK and
// Cancel: its corners, above the buttons, between and beside them, and its
// right part, where the editor's frequency fields lie under it.
struct Fraction {
    double x, y;
};
constexpr Fraction kInside[] = {{0.03, 0.05}, {0.5, 0.2},  {0.97, 0.05}, {0.97, 0.3},
                                {0.97, 0.6},  {0.97, 0.9}, {0.5, 0.85},  {0.03, 0.95}};

class Dialog : public ::testing::TestWithParam<DialogCase> {
protected:
    void SetUp() override {
        app.startUp();
        app.runFrames(1);
        app.open(GetParam().screen);
        app.rt().currentView().area.y = GetParam().top;  // as a swipe would leave it
        app.runFrames(1);
    }
    void openDialog() {
        app.tap(GetParam().opener);
        ASSERT_EQ(app.screenId(), GetParam().screen);
    }
    int dialogs() { return app.rt().count(GetParam().box); }
    platform::Rect boundsOf(const char* name) { return app.rt().bounds(*app.rt().first(name)); }
    bool over(const char* name, double x, double y) {
        for (const platform::Control* c : app.rt().find(name))
            if (platform::contains(app.rt().bounds(*c), x, y)) return true;
        return false;
    }
    TestApp app;
};

// Nothing of the screen changed: the screen, the dialog, the sounds, the
// file and what a press beneath would have set.
struct Untouched {
    ScreenId screen;
    double top;
    std::string file;
    AppState st;
};

// No tap inside the box off its buttons, nor outside it (on the control that
// opened it, on the menu bar, on the list beside it), changes the screen,
// clicks, or writes anything.
TEST_P(Dialog, NoTapInsideOrOutsideTheBoxReachesTheScreen) {
    const DialogCase& c = GetParam();
    openDialog();
    ASSERT_EQ(dialogs(), 1);
    app.clearSounds();
    const Untouched before{c.screen, app.rt().currentView().area.y, app.iniText(), app.st()};
    const platform::Rect box = boundsOf(c.box);
    std::vector<std::pair<double, double>> points;
    for (const Fraction& f : kInside) points.emplace_back(box.x + box.w * f.x, box.y + box.h * f.y);
    for (const char* outside : {c.opener, "objMainButton", "objStatsButton"}) {
        const platform::Rect r = boundsOf(outside);
        points.emplace_back(r.x + r.w / 2, r.y + r.h / 2);
    }
    points.emplace_back(box.x + box.w / 2, box.y + box.h + 60);  // the list below the box
    bool overUnderneath = false;
    for (const auto& [x, y] : points) {
        SCOPED_TRACE("at " + std::to_string(x) + ", " + std::to_string(y));
        ASSERT_FALSE(over(c.ok, x, y) || over(c.cancel, x, y));
        overUnderneath = overUnderneath || (c.underneath && over(c.underneath, x, y));
        app.tapAt(x, y);
        EXPECT_EQ(app.screenId(), before.screen);
        EXPECT_EQ(dialogs(), 1);
        EXPECT_TRUE(app.soundNames().empty());
    }
    EXPECT_EQ(app.iniText(), before.file);
    EXPECT_EQ(app.st().varEditPositionTracker, before.st.varEditPositionTracker);
    EXPECT_EQ(app.st().varUpdateFrequencyIndex, before.st.varUpdateFrequencyIndex);
    EXPECT_EQ(app.st().arrWorkoutData, before.st.arrWorkoutData);
    EXPECT_EQ(app.rt().currentView().area.y, before.top);
    if (c.underneath) {
        EXPECT_TRUE(overUnderneath) << "no point lies over " << c.underneath;
    }
}

// The list beneath stands still under a swipe or the wheel, beside the box
// or over it.
TEST_P(Dialog, TheListBeneathDoesNotScroll) {
    openDialog();
    const double top = app.rt().currentView().area.y;
    const platform::Rect box = boundsOf(GetParam().box);
    const double x = box.x + box.w / 2, below = box.y + box.h + 60;
    app.pressAt(x, below);
    app.runFrames(1);
    for (int i = 1; i <= 10; ++i) {
        app.moveTo(x, below - 30 * i);
        app.runFrames(1);
    }
    app.releaseAt(x, below - 300);
    app.runFrames(10);
    EXPECT_EQ(app.rt().currentView().area.y, top) << "swiped";
    app.wheelAt(x, below, 3);
    app.wheelAt(box.x + 10, box.y + 10, 3);
    app.runFrames(1);
    EXPECT_EQ(app.rt().currentView().area.y, top) << "the wheel turned";
    EXPECT_EQ(dialogs(), 1);
}

// Each button clicks once and closes the dialog by opening the screen anew.
TEST_P(Dialog, ItsButtonsStillWork) {
    const DialogCase& c = GetParam();
    for (const char* button : {c.ok, c.cancel}) {
        SCOPED_TRACE(button);
        openDialog();
        ASSERT_EQ(dialogs(), 1);
        app.clearSounds();
        app.tap(button);
        EXPECT_EQ(app.screenId(), c.screen);
        EXPECT_EQ(dialogs(), 0);
        EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    AppDialogs, Dialog,
    ::testing::Values(DialogCase{ScreenId::rmEdit, "objResetWorkout", "objResetConfirmationBox",
                                 "objOkReset", "objCancelReset", 0, "objFreqSelector"},
                      DialogCase{ScreenId::rmEdit, "objResetWorkout", "objResetConfirmationBox",
                                 "objOkReset", "objCancelReset", 120, "objFreqSelector"},
                      DialogCase{ScreenId::rmStats, "objStatsReset", "objResetStatsBox",
                                 "objOkStatsReset", "objCancelStatsReset", 150, nullptr}));

}  // namespace
}  // namespace vantora
