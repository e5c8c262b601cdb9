// Every picture the screens draw is one the app has, in a frame it has.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "base/pictures.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

// What the screens drew over a few frames, as "name/frame".
void collect(TestApp& app, std::set<std::string>& drawn, int frames) {
    for (int i = 0; i < frames; ++i) {
        app.runFrames(1);
        for (const auto& p : app.backend().renderer.pictures)
            drawn.insert(p.picture + "/" + std::to_string(p.frame));
    }
}

TEST(Pictures, EveryScreenDrawsOnlyPicturesAndFramesThatExist) {
    TestApp app;
    app.startUp();
    std::set<std::string> drawn;
    for (int i = 0; i < app.rt().screenCount(); ++i) {
        app.rt().gotoScreen(i);
        collect(app, drawn, 3);
    }
    // The main screen running and paused, and both dialogs open.
    app.rt().gotoScreen(screenIndex(ScreenId::rmMain));
    app.runFrames(1);
    app.st().varRoundTimerRunning = 0;
    app.app().pressStartWhenShown();
    collect(app, drawn, 40);
    for (const auto& [screen, opener] : {std::pair{ScreenId::rmEdit, "objResetWorkout"},
                                         std::pair{ScreenId::rmStats, "objStatsReset"}}) {
        app.st().varRoundTimerRunning = 0;
        app.rt().gotoScreen(screenIndex(screen));
        app.runFrames(1);
        platform::Control* c = app.rt().first(opener);
        ASSERT_NE(c, nullptr) << opener;
        const platform::Rect r = app.rt().bounds(*c);
        app.pressAt(r.x + r.w / 2, r.y + r.h / 2);
        collect(app, drawn, 2);
        app.releaseAt(r.x + r.w / 2, r.y + r.h / 2);
        collect(app, drawn, 1);
    }

    EXPECT_GT(drawn.size(), 30u);
    for (const std::string& entry : drawn) {
        const auto slash = entry.rfind('/');
        const PictureDef* picture = findPicture(entry.substr(0, slash));
        ASSERT_NE(picture, nullptr) << entry << " is not a picture of the app";
        EXPECT_LT(std::stoi(entry.substr(slash + 1)), picture->frames) << entry;
    }
}

}  // namespace
}  // namespace vantora
