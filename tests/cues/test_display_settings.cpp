// The display rows of the timer settings screen: below the cue rows, apart,
// brought above the menu bar by scrolling; the three toggles and the
// get-ready seconds set by a tap, the wheel and the keys; each change stored
// and read again by the next start of the app.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/swipe.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using platform::Key;
using testing::TestApp;
using S = AppState;

// The fixture opens the settings screen in a headless app, and the tests change settings by taps,
// keys and wheel. They then compare the app state, the drawn text and what the controls tell
// assistive technology. Stored values are checked through a second app started on the same
// settings directory. Taps go through tapScrolled, because the rows can lie below the visible part
// of the screen.
struct ToggleRow {
    const char* control;
    const char* spoken;
    double S::*setting;
    // Only printed when the restart check fails; no test looks it up in the file.
    const char* key;
};

const ToggleRow kToggles[] = {
    {"objShowCallToggle", "Show The Call", &S::varShowCall, "ShowCall"},
    {"objFlashOnCuesToggle", "Flash At The Cues", &S::varFlashOnCues, "FlashOnCues"},
    {"objVibrateToggle", "Vibrate At The Cues", &S::varVibrate, "Vibrate"},
};
constexpr const char* kChoice = "objGetReadySeconds";
constexpr double kMenuBarHeight = 90;

class DisplaySettings : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        app.open(ScreenId::rmSettings);
        app.runFrames(6);
    }
    platform::Rect boundsOf(const char* name) {
        const platform::Control* c = app.rt().first(name);
        EXPECT_NE(c, nullptr) << name;
        // The empty rectangle lets the test run on after the reported failure instead of following
        // a null pointer.
        return c ? app.rt().bounds(*c) : platform::Rect{};
    }
    // Scrolls as far as the screen goes, then taps the control.
    void tapScrolled(const char* name) {
        // Needs a screen for which swipeLimit has a value, as it is read here unchecked.
        app.rt().currentView().area.y = *swipeLimit(app.rt());
        app.runFrames(1);
        app.tap(name);
        app.runFrames(1);
    }
    double seconds() { return app.st().varGetReadySeconds; }
    // The second app shares only the directory with the first, so the value it returns was read
    // from storage and not from memory.
    double readAgain(double S::*setting) {
        TestApp again(app.settingsDirectory());
        again.startUp();
        return again.st().*setting;
    }

    TestApp app;
};

TEST_F(DisplaySettings, TheRowsStandBelowTheCuesApartAndScrollAboveTheMenuBar) {
    std::vector<const char*> names{kChoice, "objLabelGetReady", "objLabelDisplay"};
    for (const ToggleRow& t : kToggles) names.push_back(t.control);
    const platform::Rect lastCue = boundsOf("objRepeatingChimeTime");
    double lowest = 0;
    for (const char* a : names) {
        const platform::Rect ra = boundsOf(a);
        EXPECT_GE(ra.y, lastCue.y + lastCue.h) << a;
        EXPECT_GE(ra.x, 0) << a;
        EXPECT_LE(ra.x + ra.w, 720) << a;
        lowest = std::max(lowest, ra.y + ra.h);
        for (const char* b : names) {
            const platform::Rect rb = boundsOf(b);
            // Touching edges count as apart: a row ending at y 100 and one starting there pass.
            const bool apart = ra.x + ra.w <= rb.x || rb.x + rb.w <= ra.x || ra.y + ra.h <= rb.y ||
                               rb.y + rb.h <= ra.y;
            if (a != b) {
                EXPECT_TRUE(apart) << a << " overlaps " << b;
            }
        }
    }
    const std::optional<double> limit = swipeLimit(app.rt());
    ASSERT_TRUE(limit.has_value());
    const platform::View& view = app.rt().currentView();
    // Scrolled to the end, the view shows y up to limit + height. With a limit of 300 and a height
    // of 1280, the lowest row must end by 300 + 1280 - 90 = 1490.
    EXPECT_LE(lowest, *limit + view.area.h - kMenuBarHeight);
}

TEST_F(DisplaySettings, EachToggleFlipsItsSettingWhichTheNextStartReads) {
    for (const ToggleRow& t : kToggles) {
        const double before = app.st().*t.setting;
        app.clearSounds();
        tapScrolled(t.control);
        // A toggle holds 0 or 1, so 1 - before is the other state whatever the default is.
        EXPECT_EQ(app.st().*t.setting, 1 - before) << t.control;
        EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"}) << t.control;
        EXPECT_EQ(app.rt().first(t.control)->access().checked, before == 0) << t.control;
        EXPECT_EQ(app.rt().first(t.control)->access().name, t.spoken);
        EXPECT_EQ(readAgain(t.setting), 1 - before) << t.key;
    }
}

TEST_F(DisplaySettings, ATapTakesTheNextSecondsRoundTheListAndTheNextStartReadsThem) {
    std::vector<double> seen;
    for (int i = 0; i < 7; ++i) {
        tapScrolled(kChoice);
        seen.push_back(seconds());
    }
    // The sixth tap wraps from 30 to 0 and the seventh starts the list again at 3.
    EXPECT_EQ(seen, (std::vector<double>{3, 5, 10, 15, 30, 0, 3}));
    EXPECT_EQ(app.textsIn(kChoice), std::vector<std::string>{"3 s"});
    EXPECT_EQ(readAgain(&S::varGetReadySeconds), 3);
}

struct KeyCase {
    double from;
    Key key;
    double to;
};

TEST_F(DisplaySettings, TheKeysAndTheWheelStepTheSecondsAsASpinButton) {
    // Up and Down move one place and stop at the ends. The page keys do not move a fixed number of
    // places: 0 to 10 is three, 5 to 15 two, 30 to 15 one.
    const KeyCase cases[] = {
        {0, Key::Up, 3},         {3, Key::Up, 5},      {30, Key::Up, 30},  {0, Key::Down, 0},
        {10, Key::Down, 5},      {0, Key::End, 30},    {15, Key::Home, 0}, {0, Key::PageUp, 10},
        {30, Key::PageDown, 15}, {5, Key::PageUp, 15},
    };
    app.tabTo("Get Ready Seconds");
    ASSERT_EQ(app.focusedName(), "Get Ready Seconds");
    for (const KeyCase& c : cases) {
        // Set directly, so no case depends on where the one before it ended.
        app.st().varGetReadySeconds = c.from;
        app.pressKey(c.key);
        app.runFrames(1);
        EXPECT_EQ(seconds(), c.to) << c.from << " key " << static_cast<int>(c.key);
    }
    app.st().varGetReadySeconds = 5;
    const platform::Access a = app.rt().first(kChoice)->access();
    EXPECT_EQ(a.role, platform::Role::SpinButton);
    EXPECT_EQ(a.valueText, "5 seconds");

    // Two notches from 5 pass 10 and reach 15; the single notch back gives 10.
    app.wheelOver(kChoice, {-1, -1});  // rolled away from the user: up
    EXPECT_EQ(seconds(), 15);
    app.wheelOver(kChoice, {1});
    EXPECT_EQ(seconds(), 10);
    EXPECT_EQ(readAgain(&S::varGetReadySeconds), 10);
}

}  // namespace
}  // namespace vantora
