// The back control on the screen, on the screens whose only way out is the
// back key: there on a device without a back gesture, and a press does what
// the back key does there, with the click; absent where the device has a
// back gesture of its own, whose back keeps working.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/screens.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

struct WayBackCase {
    ScreenId screen;
    ScreenId from;  // the screen it is opened from
};

void PrintTo(const WayBackCase& c, std::ostream* out) {
    *out << screenName(c.screen) << " from " << screenName(c.from);
}

const WayBackCase kCases[] = {
    {ScreenId::rmSelectWorkout, ScreenId::rmMain},
    {ScreenId::rmNumberPicker, ScreenId::rmEdit},
    {ScreenId::rmRoundStartSoundSelector, ScreenId::rmSettings},
    {ScreenId::rmRoundEndSoundSelector, ScreenId::rmSettings},
    {ScreenId::rmRoundWarningSoundSelector, ScreenId::rmSettings},
    {ScreenId::rmRestWarningSoundSelector, ScreenId::rmSettings},
    {ScreenId::rmRepeatingChimeSoundSelector, ScreenId::rmSettings},
    {ScreenId::rmVolume, ScreenId::rmSettings},
    {ScreenId::rmHistory, ScreenId::rmStats},
};

// An app started up and standing on the case's screen, opened from its
// screen; `backGesture` is whether the device has one.
class OnScreenBack : public ::testing::TestWithParam<WayBackCase> {
protected:
    static void openCase(TestApp& app, bool backGesture = false) {
        app.backend().device.backGesture = backGesture;
        app.startUp();
        app.open(GetParam().from);
        app.open(GetParam().screen);
        app.clearSounds();
    }
};

TEST_P(OnScreenBack, APressDoesWhatTheBackKeyDoesWithTheClick) {
    TestApp byKey, byControl;
    openCase(byKey);
    openCase(byControl);
    ASSERT_EQ(byControl.rt().count("objBackButton"), 1);

    byKey.back();
    byKey.runFrames(2);
    byControl.tap("objBackButton");
    byControl.runFrames(1);

    EXPECT_EQ(byControl.screenId(), GetParam().from);
    EXPECT_EQ(byControl.screenId(), byKey.screenId());
    EXPECT_EQ(byControl.st().varLastRoom, byKey.st().varLastRoom);
    // Nothing of the screen is kept: the settings are as the back key leaves them.
    EXPECT_EQ(byControl.iniText(), byKey.iniText());
    std::vector<std::string> expected{"sndButton"};
    for (const std::string& s : byKey.soundNames()) expected.push_back(s);
    EXPECT_EQ(byControl.soundNames(), expected);
}

// Where the back key would do nothing, the press is not accepted: no click.
TEST_P(OnScreenBack, WithNoPreviousScreenAPressDoesNothingAndPlaysNothing) {
    TestApp app;
    openCase(app);
    app.st().varLastRoom = -1;
    app.tap("objBackButton");
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), GetParam().screen);
    EXPECT_TRUE(app.soundNames().empty());
}

TEST_P(OnScreenBack, IsAbsentWhereTheDeviceHasABackGestureAndTheGestureStillLeads) {
    TestApp app;
    openCase(app, true);
    EXPECT_EQ(app.rt().count("objBackButton"), 0);
    app.back();
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), GetParam().from);
}

// A timer left running by a back press from the main screen does not hold
// it back, as it does not hold back the back key.
TEST_P(OnScreenBack, ARunningTimerDoesNotHoldItBack) {
    TestApp app;
    openCase(app);
    app.st().varRoundTimerRunning = 1;
    app.tap("objBackButton");
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), GetParam().from);
}

INSTANTIATE_TEST_SUITE_P(Screens, OnScreenBack, ::testing::ValuesIn(kCases));

// The other screens have the menu bar or controls that leave them.
TEST(OnScreenBackElsewhere, NoOtherScreenCarriesIt) {
    TestApp app;
    app.startUp();
    for (const ScreenEntry& e : screenList()) {
        if (e.id == ScreenId::rmInitial) continue;
        if (std::ranges::any_of(kCases, [&](const WayBackCase& c) { return c.screen == e.id; }))
            continue;
        app.open(e.id);
        EXPECT_EQ(app.rt().count("objBackButton"), 0) << screenName(e.id);
    }
}

// On the workout list the rows scroll beneath it: a touch on it reaches it
// alone, never the row under it.
TEST(OnScreenBackOnTheList, ATouchOnItChoosesNoRowBeneath) {
    TestApp app;
    app.startUp();
    app.st().varWorkoutId = 3;
    app.tap("objWorkoutName");
    ASSERT_EQ(app.screenId(), ScreenId::rmSelectWorkout);
    app.runFrames(6);
    const platform::Rect back = app.rt().bounds(*app.rt().first("objBackButton"));
    const double x = back.x + back.w / 2, y = back.y + back.h / 2;
    const std::vector<platform::Control*> rows = app.rt().find("objWorkoutSelector");
    ASSERT_TRUE(std::ranges::any_of(rows, [&](const platform::Control* row) {
        return platform::contains(app.rt().bounds(*row), x, y);
    })) << "a row lies beneath it";
    app.tapAt(x, y);
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_EQ(app.st().varWorkoutId, 3) << "no row was chosen";
}

}  // namespace
}  // namespace vantora
