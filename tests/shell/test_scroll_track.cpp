// The scroll track of every scrolling screen: its thumb stands at the top of
// the track while the view is at the top, at the bottom when the view has
// scrolled as far as it goes, in between in proportion, and never under the
// menu bar.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "base/swipe_area.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using platform::Rect;
using testing::TestApp;

struct TrackCase {
    ScreenId screen;
    double dw, dh;
};

void PrintTo(const TrackCase& c, std::ostream* out) {
    *out << screenName(c.screen) << " " << c.dw << "x" << c.dh;
}

class ScrollTrack : public ::testing::TestWithParam<TrackCase> {
protected:
    void SetUp() override {
        app.backend().renderer.display = {GetParam().dw, GetParam().dh};
        app.startUp();
        app.open(GetParam().screen);
        const platform::Control* stopper = app.rt().first("objSwipeStopper");
        ASSERT_NE(stopper, nullptr);
        limit = stopper->y - app.rt().currentView().area.h + 100;
        ASSERT_GT(limit, 0);
    }
    // Puts the view's top edge at `top` and draws a frame.
    void scrollTo(double top) {
        app.rt().currentView().area.y = top;
        app.runFrames(1);
        ASSERT_DOUBLE_EQ(app.rt().currentView().area.y, top);
    }
    // The thumb and the track line as the last frame drew them, relative to
    // the top of the visible area.
    std::optional<Rect> thumb() {
        const auto& rec = app.backend().renderer;
        for (const auto& p : rec.pictures)
            if (p.picture == "sprSwipeThumb") {
                const platform::Size s = app.backend().renderer.pictureSize(p.picture);
                return Rect{p.x, p.y - rec.view.area.y, s.w, s.h};
            }
        return std::nullopt;
    }
    std::optional<Rect> line() {
        const auto& rec = app.backend().renderer;
        for (const auto& r : rec.rects)
            if (r.filled && r.rect.x >= objSwipeArea::kX &&
                r.rect.x + r.rect.w <= objSwipeArea::kX + objSwipeArea::kWidth)
                return Rect{r.rect.x, r.rect.y - rec.view.area.y, r.rect.w, r.rect.h};
        return std::nullopt;
    }

    TestApp app;
    double limit = 0;
};

TEST_P(ScrollTrack, TheThumbShowsWhereTheListStands) {
    scrollTo(0);
    const std::optional<Rect> track = line();
    const std::optional<Rect> atTop = thumb();
    ASSERT_TRUE(track && atTop);
    EXPECT_DOUBLE_EQ(atTop->y, track->y) << "at the top of the track";

    scrollTo(limit);
    const std::optional<Rect> atEnd = thumb();
    ASSERT_TRUE(atEnd);
    EXPECT_DOUBLE_EQ(atEnd->y + atEnd->h, track->y + track->h) << "at the bottom of the track";

    scrollTo(limit / 4);
    const std::optional<Rect> quarter = thumb();
    ASSERT_TRUE(quarter);
    EXPECT_NEAR(quarter->y, atTop->y + (atEnd->y - atTop->y) / 4, 1e-9) << "in proportion";
    // The track stays put on the display while the list moves.
    ASSERT_TRUE(line());
    EXPECT_DOUBLE_EQ(line()->y, track->y);
}

// Where a screen has a menu bar the track ends above it, so the thumb at
// the end of the list is not hidden under it.
TEST_P(ScrollTrack, TheTrackAndTheThumbStayAboveTheMenuBar) {
    scrollTo(limit);
    const platform::Control* bar = app.rt().first("objMenuBackground");
    const double visibleBottom = app.rt().currentView().area.h;
    const double barTop = bar ? bar->y - app.rt().currentView().area.y : visibleBottom;
    const std::optional<Rect> track = line();
    const std::optional<Rect> end = thumb();
    ASSERT_TRUE(track && end);
    EXPECT_LE(track->y + track->h, barTop);
    EXPECT_LE(end->y + end->h, barTop);
    EXPECT_GE(track->y, 0);
    EXPECT_GT(track->h, 0.5 * barTop) << "the track runs down the visible area";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScrollTrack,
                         ::testing::Values(TrackCase{ScreenId::rmHelp, 720, 1280},
                                           TrackCase{ScreenId::rmStats, 720, 1280},
                                           TrackCase{ScreenId::rmEdit, 720, 1280},
                                           TrackCase{ScreenId::rmSelectWorkout, 720, 1280},
                                           TrackCase{ScreenId::rmHelp, 540, 1200},
                                           TrackCase{ScreenId::rmStats, 540, 1200},
                                           TrackCase{ScreenId::rmEdit, 540, 1200},
                                           TrackCase{ScreenId::rmSelectWorkout, 540, 1200},
                                           TrackCase{ScreenId::rmSelectWorkout, 1280, 720}));

// A list that the view shows whole has nothing to scroll: no thumb.
TEST(ScrollTrackOfAShortList, ShowsNoThumb) {
    TestApp app;
    app.backend().renderer.display = {400, 1600};  // 2880 units high: the statistics fit
    app.startUp();
    app.open(ScreenId::rmStats);
    app.runFrames(1);
    bool thumb = false;
    for (const auto& p : app.backend().renderer.pictures) thumb |= p.picture == "sprSwipeThumb";
    EXPECT_FALSE(thumb);
}

}  // namespace
}  // namespace vantora
