// The app's confirmation dialogs: a touch inside a dialog's box reaches the
// dialog alone, never the screen beneath it, while its OK and Cancel work.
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

// With one dialog shown, and with a second one stacked on it, no tap inside
// the box changes the screen, clicks, or writes anything.
TEST_P(Dialog, ATapInsideTheBoxOffItsButtonsReachesNothingBeneath) {
    const DialogCase& c = GetParam();
    for (int shown = 1; shown <= 2; ++shown) {
        SCOPED_TRACE(std::to_string(shown) + " dialog(s)");
        openDialog();
        ASSERT_EQ(dialogs(), shown);
        app.clearSounds();
        const std::string file = app.iniText();
        const AppState before = app.st();
        const platform::Rect box = boundsOf(c.box);
        bool overUnderneath = false;
        for (const Fraction& f : kInside) {
            const double x = box.x + box.w * f.x, y = box.y + box.h * f.y;
            SCOPED_TRACE("at " + std::to_string(x) + ", " + std::to_string(y));
            ASSERT_FALSE(over(c.ok, x, y) || over(c.cancel, x, y));
            overUnderneath = overUnderneath || (c.underneath && over(c.underneath, x, y));
            app.tapAt(x, y);
            EXPECT_EQ(app.screenId(), c.screen);
            EXPECT_EQ(dialogs(), shown);
            EXPECT_TRUE(app.soundNames().empty());
        }
        EXPECT_EQ(app.iniText(), file);
        EXPECT_EQ(app.st().varEditPositionTracker, before.varEditPositionTracker);
        EXPECT_EQ(app.st().varUpdateFrequencyIndex, before.varUpdateFrequencyIndex);
        EXPECT_EQ(app.st().arrWorkoutData, before.arrWorkoutData);
        if (c.underneath) {
            EXPECT_TRUE(overUnderneath) << "no point lies over " << c.underneath;
        }
    }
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
