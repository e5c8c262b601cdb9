// Displays of every shape, from a tall phone to a wide window: everything
// each screen draws lies wholly on the display (on a scrolling screen, where
// scrolling can bring it), the menu bar stands at the display's bottom edge,
// the back control on the screen covers nothing, and a tap in window pixels
// reaches the control the display shows there.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/screens.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using platform::InputEvent;
using platform::Rect;
using platform::View;
using testing::TestApp;

struct Shape {
    double w, h;
    const char* name;
};

void PrintTo(const Shape& s, std::ostream* out) { *out << s.name << " " << s.w << "x" << s.h; }

// A rectangle in virtual units of a view, as the display shows it: in pixels.
Rect onDisplay(const View& v, const Rect& r) {
    const double sx = v.port.w / v.area.w, sy = v.port.h / v.area.h;
    return {v.port.x + (r.x - v.area.x) * sx, v.port.y + (r.y - v.area.y) * sy, r.w * sx, r.h * sy};
}

constexpr double kEps = 1e-6;
constexpr ScreenId kMenuScreens[] = {ScreenId::rmMain, ScreenId::rmHelp,  ScreenId::rmSettings,
                                     ScreenId::rmEdit, ScreenId::rmShare, ScreenId::rmStats};

class DisplayShapes : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        app.backend().renderer.display = {GetParam().w, GetParam().h};
        app.startUp();
        app.runFrames(1);
    }
    // Opens a screen and lets it settle: some fit the view again 5 frames in.
    void show(ScreenId screen) {
        app.open(screen);
        app.runFrames(6);
    }
    const View& drawn() { return app.backend().renderer.view; }
    const platform::Control& control(std::string_view name) {
        const platform::Control* c = app.rt().first(name);
        EXPECT_NE(c, nullptr) << name << " on " << ::testing::PrintToString(app.screenId());
        static const platform::Control none{"none"};
        return c ? *c : none;
    }
    // What the last frame drew, each thing as its rectangle in virtual units.
    struct Item {
        std::string what;
        Rect r;
    };
    std::vector<Item> drawnItems() {
        auto& rec = app.backend().renderer;
        std::vector<Item> items;
        for (const auto& p : rec.pictures) {
            const platform::Size s = rec.pictureSize(p.picture);
            items.push_back({p.picture, {p.x, p.y, s.w, s.h}});
        }
        for (const auto& t : rec.texts) {
            const platform::Size s = rec.measureText(t.font, t.text, t.wrapWidth);
            items.push_back({"text \"" + t.text + "\"", {t.x, t.y, s.w, s.h}});
        }
        for (const auto& r : rec.rects) items.push_back({"rectangle", r.rect});
        return items;
    }
    // Across, everything lies on the display. Down, too, on a screen that
    // does not scroll; on one that does, everything lies where the view can
    // scroll to (its top edge goes from 0, or from the limit when that is
    // lower, to the limit: 100 units below the swipe stopper).
    void expectAllOnDisplay() {
        const View& v = drawn();
        std::optional<double> limit;
        if (const platform::Control* stopper = app.rt().first("objSwipeStopper"))
            limit = stopper->y - v.area.h + 100;
        const std::vector<Item> items = drawnItems();
        EXPECT_FALSE(items.empty());
        for (const Item& item : items) {
            const Rect px = onDisplay(v, item.r);
            EXPECT_GE(px.x, -kEps) << item.what;
            EXPECT_LE(px.x + px.w, GetParam().w + kEps) << item.what;
            if (!limit) {
                EXPECT_GE(px.y, -kEps) << item.what;
                EXPECT_LE(px.y + px.h, GetParam().h + kEps) << item.what;
            } else {
                EXPECT_GE(item.r.y, std::min(0.0, *limit) - kEps) << item.what;
                EXPECT_LE(item.r.y + item.r.h, *limit + v.area.h + kEps) << item.what;
            }
        }
    }
    // Presses and releases in window pixels at the centre of a control as
    // the last frame showed it.
    void tapOnDisplay(std::string_view name) {
        const Rect px = onDisplay(drawn(), app.rt().bounds(control(name)));
        const double x = px.x + px.w / 2, y = px.y + px.h / 2;
        EXPECT_TRUE(x >= 0 && x <= GetParam().w && y >= 0 && y <= GetParam().h)
            << name << " is not on the display";
        app.rt().pushInput({InputEvent::Kind::PointerDown, x, y});
        app.runFrames(1);
        app.rt().pushInput({InputEvent::Kind::PointerUp, x, y});
        app.runFrames(1);
    }

    TestApp app;
};

TEST_P(DisplayShapes, EveryScreenDrawsEverythingWhollyOnTheDisplay) {
    for (int i = 0; i < kScreenCount; ++i) {
        const ScreenId screen = *screenAt(i);
        SCOPED_TRACE(screenName(screen));
        show(screen);
        ASSERT_EQ(app.screenId(), screen);
        expectAllOnDisplay();
    }
}

// The confirmation boxes, and the buttons on them, too.
TEST_P(DisplayShapes, TheConfirmationDialogsLieWhollyOnTheDisplay) {
    for (const auto& [screen, opener] : {std::pair{ScreenId::rmStats, "objStatsReset"},
                                         std::pair{ScreenId::rmEdit, "objResetWorkout"}}) {
        SCOPED_TRACE(screenName(screen));
        show(screen);
        tapOnDisplay(opener);
        ASSERT_EQ(app.screenId(), screen);
        expectAllOnDisplay();
    }
}

TEST_P(DisplayShapes, TheMenuBarStandsAtTheDisplaysBottomEdge) {
    for (const ScreenId screen : kMenuScreens) {
        SCOPED_TRACE(screenName(screen));
        show(screen);
        const Rect bar = onDisplay(drawn(), app.rt().bounds(control("objMenuBackground")));
        EXPECT_NEAR(bar.y + bar.h, GetParam().h, kEps);
        EXPECT_NEAR(bar.x, GetParam().w - (bar.x + bar.w), kEps) << "centred across";
    }
}

TEST_P(DisplayShapes, TheMenuBarStaysAtTheBottomEdgeWhenTheListScrolledToItsEnd) {
    for (const ScreenId screen : {ScreenId::rmHelp, ScreenId::rmEdit, ScreenId::rmStats}) {
        SCOPED_TRACE(screenName(screen));
        show(screen);
        app.rt().currentView().area.y = 100000;  // the swipe controller stops it at the limit
        app.runFrames(1);
        const Rect bar = onDisplay(drawn(), app.rt().bounds(control("objMenuBackground")));
        EXPECT_NEAR(bar.y + bar.h, GetParam().h, kEps);
    }
}

TEST_P(DisplayShapes, EveryMenuButtonIsReachedByATapInWindowPixels) {
    const std::pair<const char*, ScreenId> buttons[] = {
        {"objMainButton", ScreenId::rmMain},  {"objSettingsButton", ScreenId::rmSettings},
        {"objEditButton", ScreenId::rmEdit},  {"objHelpButton", ScreenId::rmHelp},
        {"objRateButton", ScreenId::rmShare}, {"objStatsButton", ScreenId::rmStats},
    };
    for (const auto& [button, screen] : buttons) {
        SCOPED_TRACE(button);
        show(ScreenId::rmMain);
        tapOnDisplay(button);
        EXPECT_EQ(app.screenId(), screen);
    }
}

// From the main screen into the workout list and back by a row, and into the
// parameter screen and back by Save.
TEST_P(DisplayShapes, TheMainScreensFieldsAndWhatTheyOpenAreReachedByTaps) {
    show(ScreenId::rmMain);
    tapOnDisplay("objWorkoutName");
    ASSERT_EQ(app.screenId(), ScreenId::rmSelectWorkout);
    app.runFrames(6);
    tapOnDisplay("objWorkoutSelector");
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_EQ(app.st().varWorkoutId, 0);

    app.runFrames(6);
    tapOnDisplay("objRoundLength");
    ASSERT_EQ(app.screenId(), ScreenId::rmWorkoutParameterSet);
    app.runFrames(6);
    tapOnDisplay("objSaveWorkoutParameters");
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The back control on the screen covers nothing its screen draws (on the
// workout list, whose rows scroll beneath it, once scrolled to the end: the
// last row comes clear of it), and a tap on it in window pixels leads back.
TEST_P(DisplayShapes, TheOnScreenBackCoversNothingAndATapOnItLeadsBack) {
    for (const ScreenEntry& e : screenList()) {
        if (e.out != WayOut::BackButton) continue;
        SCOPED_TRACE(screenName(e.id));
        show(ScreenId::rmMain);
        show(e.id);
        if (app.rt().first("objSwipeStopper") != nullptr) {
            app.rt().currentView().area.y = 100000;  // the swipe controller stops it at the limit
            app.runFrames(1);
        }
        const Rect back = app.rt().bounds(control("objBackButton"));
        for (const Item& item : drawnItems()) {
            if (item.what == "sprBackButton") continue;
            EXPECT_FALSE(overlap(back, item.r)) << item.what;
        }
        tapOnDisplay("objBackButton");
        EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, DisplayShapes,
                         ::testing::Values(Shape{540, 1200, "9:20"}, Shape{1080, 2400, "9:20"},
                                           Shape{1170, 2532, "9:19.5"}, Shape{400, 1600, "1:4"},
                                           Shape{640, 1280, "1:2"}, Shape{720, 1280, "9:16"},
                                           Shape{1080, 1920, "9:16"}, Shape{960, 1280, "3:4"},
                                           Shape{1280, 720, "16:9"}));

}  // namespace
}  // namespace vantora
