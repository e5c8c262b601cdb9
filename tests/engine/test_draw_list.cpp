// The draw list draws a frame only when it differs from the one drawn last.
#include <gtest/gtest.h>

#include "engine/draw_list.hpp"
#include "platform/headless/headless_backend.hpp"

namespace vantora::platform {
namespace {

class Counting : public headless::RecordingRenderer {
public:
    void endFrame() override { ++presented; }
    int presented = 0;
};

void drawScene(Renderer& r, const View& view, const std::string& clock, int look) {
    r.beginFrame(view);
    r.drawPicture("sprRoundTimer", look, 20, 294);
    r.drawText(Font::Large, clock, 100, 300, 0);
    r.fillRect({0, 0, 10, 10}, {128, 128, 128, 255});
    r.endFrame();
}

TEST(DrawList, DrawsOnlyFramesThatChanged) {
    Counting target;
    DrawList list(target);
    View view;
    drawScene(list, view, "05:00", 0);
    drawScene(list, view, "05:00", 0);
    EXPECT_EQ(target.presented, 1) << "an identical frame is not drawn again";
    drawScene(list, view, "04:59", 0);
    EXPECT_EQ(target.presented, 2) << "a new text";
    drawScene(list, view, "04:59", 1);
    EXPECT_EQ(target.presented, 3) << "a new look";
    view.area.y = 40;
    drawScene(list, view, "04:59", 1);
    EXPECT_EQ(target.presented, 4) << "the view scrolled";
    list.invalidate();
    drawScene(list, view, "04:59", 1);
    EXPECT_EQ(target.presented, 5) << "asked to draw again";
    EXPECT_EQ(list.framesSkipped(), 1u);
    // What reached the target is the whole frame.
    ASSERT_EQ(target.texts.size(), 1u);
    EXPECT_EQ(target.texts[0].text, "04:59");
    EXPECT_EQ(target.pictures.at(0).frame, 1);
}

// A text fitted to its box at a smaller size reaches the target at that
// size, and a change of size alone is a new frame.
TEST(DrawList, PassesAScaledTextOnAndDrawsAgainWhenItsScaleChanges) {
    Counting target;
    DrawList list(target);
    const View view;
    for (double scale : {0.5, 0.5, 0.75}) {
        list.beginFrame(view);
        list.drawScaledText(Font::Medium, scale, "99999999", 10, 20);
        list.endFrame();
    }
    EXPECT_EQ(target.presented, 2);
    ASSERT_EQ(target.texts.size(), 1u);
    EXPECT_EQ(target.texts[0].text, "99999999");
    EXPECT_EQ(target.texts[0].font, Font::Medium);
    EXPECT_EQ(target.texts[0].scale, 0.75);
    EXPECT_EQ(target.texts[0].x, 10);
    EXPECT_EQ(target.texts[0].y, 20);
    EXPECT_EQ(list.measureScaledText(Font::Medium, 0.5, "99").w,
              target.measureScaledText(Font::Medium, 0.5, "99").w);
}

}  // namespace
}  // namespace vantora::platform
