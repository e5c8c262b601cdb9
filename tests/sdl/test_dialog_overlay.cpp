// The dialog overlay on a renderer that only records: which dialog is shown,
// what answers which question, which pointer input the app still sees, and
// where a notice stands and when it goes.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/focus_ring.hpp"
#include "platform/sdl/dialog_overlay.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "sdl/sdl_test_support.hpp"
#include "util/log.hpp"

namespace {

using vantora::platform::Color;
using vantora::platform::DialogKey;
using vantora::platform::DialogOverlay;
using vantora::platform::Font;
using vantora::platform::InputEvent;
using vantora::platform::kVirtualWidth;
using vantora::platform::Rect;
using vantora::platform::Size;
using vantora::platform::View;
using Kind = InputEvent::Kind;

// Every character is 20 units wide and a line 60 high; a text wrapped to a
// width takes as many lines as its characters need.
class RecordingRenderer : public vantora::platform::Renderer {
public:
    void beginFrame(const View&) override {}
    void drawPicture(std::string_view, int, double, double) override {}
    void drawText(Font, std::string_view text, double, double, double) override {
        texts.emplace_back(text);
    }
    Size measureText(Font, std::string_view text, double wrapWidth) override {
        const double width = 20.0 * text.size();
        if (wrapWidth <= 0 || width <= wrapWidth) return {width, 60};
        return {wrapWidth, 60 * std::ceil(width / wrapWidth)};
    }
    void drawScaledText(Font, double, std::string_view text, double, double) override {
        texts.emplace_back(text);
    }
    Size measureScaledText(Font font, double, std::string_view text) override {
        return measureText(font, text, 0);
    }
    double lineHeight(Font) override { return 60; }
    void fillRect(const Rect& rect, Color color) override { fills.push_back({rect, color}); }
    void outlineRect(const Rect&, Color) override {}
    Size pictureSize(std::string_view) override { return {}; }
    void endFrame() override {}

    std::vector<std::string> texts;
    std::vector<std::pair<Rect, Color>> fills;
};

double middle(double start, double length) { return start + length / 2; }

class DialogOverlayTest : public ::testing::Test {
protected:
    // Draws a frame and returns the texts the overlay drew.
    std::vector<std::string> drawn() {
        renderer_.texts.clear();
        renderer_.fills.clear();
        overlay_.draw(view_);
        return renderer_.texts;
    }
    // A pointer event at a point in virtual units of the view.
    bool pointerAt(Kind kind, double x, double y) {
        InputEvent event;
        event.kind = kind;
        event.x = view_.port.x + (x - view_.area.x) * view_.port.w / view_.area.w;
        event.y = view_.port.y + (y - view_.area.y) * view_.port.h / view_.area.h;
        return overlay_.takePointer(event, sink_);
    }
    bool tap(const Rect& button) {
        bool down =
            pointerAt(Kind::PointerDown, middle(button.x, button.w), middle(button.y, button.h));
        bool up =
            pointerAt(Kind::PointerUp, middle(button.x, button.w), middle(button.y, button.h));
        return down && up;
    }
    DialogOverlay::Layout shown() {
        auto layout = overlay_.layout();
        EXPECT_TRUE(layout.has_value());
        return layout.value_or(DialogOverlay::Layout{});
    }

    RecordingRenderer renderer_;
    DialogOverlay overlay_{renderer_};
    // A scrolled view shown at half size, as on a small window.
    View view_{{0, 400, 720, 1280}, {0, 0, 360, 640}};
    std::vector<InputEvent> answers_;
    DialogOverlay::AnswerSink sink_ = [this](const InputEvent& e) { answers_.push_back(e); };
};

TEST_F(DialogOverlayTest, QuestionsAreNumberedAndMessagesTakeNoNumber) {
    EXPECT_EQ(overlay_.ask("First?"), 1);
    overlay_.message("Saved");
    EXPECT_EQ(overlay_.ask("Second?"), 2);
}

TEST_F(DialogOverlayTest, TheNewestDialogIsShownAndAnsweredFirst) {
    int exit = overlay_.ask("Exit Vantora Workout Timer?");
    int again = overlay_.ask("Really?");
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Really?", "Yes", "No"}));

    EXPECT_TRUE(tap(shown().yes));
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].kind, Kind::Answer);
    EXPECT_EQ(answers_[0].questionId, again);
    EXPECT_TRUE(answers_[0].yes);

    EXPECT_EQ(drawn().front(), "Exit Vantora Workout Timer?");
    EXPECT_TRUE(tap(shown().no));
    ASSERT_EQ(answers_.size(), 2u);
    EXPECT_EQ(answers_[1].questionId, exit);
    EXPECT_FALSE(answers_[1].yes);

    EXPECT_FALSE(overlay_.showing());
    EXPECT_TRUE(drawn().empty());
}

TEST_F(DialogOverlayTest, AMessageClosesOnOkWithoutAnAnswer) {
    overlay_.message("Settings could not be saved");
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Settings could not be saved", "OK"}));
    EXPECT_TRUE(tap(shown().yes));
    EXPECT_TRUE(answers_.empty());
    EXPECT_FALSE(overlay_.showing());
}

TEST_F(DialogOverlayTest, KeysAnswerOnlyWhileADialogIsShown) {
    EXPECT_FALSE(overlay_.takeKey(DialogKey::No, sink_));
    int id = overlay_.ask("Exit?");
    EXPECT_TRUE(overlay_.takeKey(DialogKey::No, sink_));
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].questionId, id);
    EXPECT_FALSE(answers_[0].yes);
    EXPECT_FALSE(overlay_.takeKey(DialogKey::Yes, sink_));
}

// The ring of the focused button: fills of the ring's colour around it.
bool ringAround(const std::vector<std::pair<Rect, Color>>& fills, const Rect& button) {
    for (const auto& [rect, color] : fills)
        if (color == vantora::platform::kFocusRingColor && rect.x < button.x &&
            rect.x + rect.w > button.x + button.w && rect.y < button.y)
            return true;
    return false;
}

TEST_F(DialogOverlayTest, EveryKeyIsTheDialogsWhileItIsShown) {
    overlay_.ask("Exit?");
    EXPECT_TRUE(overlay_.takeKey(std::nullopt, sink_));  // a key that means nothing here
    EXPECT_TRUE(overlay_.showing());
    EXPECT_TRUE(answers_.empty());
}

TEST_F(DialogOverlayTest, TheFocusMovesBetweenTheButtonsAndPressIsTheFocusedOne) {
    int id = overlay_.ask("Exit?");
    EXPECT_EQ(overlay_.focusedButton(), 0);
    overlay_.takeKey(DialogKey::Next, sink_);
    EXPECT_EQ(overlay_.focusedButton(), 1);
    overlay_.takeKey(DialogKey::Next, sink_);  // round again
    EXPECT_EQ(overlay_.focusedButton(), 0);
    overlay_.takeKey(DialogKey::Previous, sink_);
    overlay_.takeKey(DialogKey::Press, sink_);
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].questionId, id);
    EXPECT_FALSE(answers_[0].yes);
}

TEST_F(DialogOverlayTest, TheRingShowsAfterAKeyAndGoesWithAPress) {
    overlay_.ask("Exit?");
    drawn();
    EXPECT_FALSE(ringAround(renderer_.fills, shown().yes));
    overlay_.takeKey(DialogKey::Next, sink_);
    drawn();
    EXPECT_TRUE(ringAround(renderer_.fills, shown().no));
    pointerAt(Kind::PointerDown, 0, 400);  // outside the box
    drawn();
    EXPECT_FALSE(ringAround(renderer_.fills, shown().no));
}

TEST_F(DialogOverlayTest, ItsMirrorIsTheQuestionAndItsButtonsInWindowPixels) {
    overlay_.ask("Exit?");
    drawn();
    const auto items = overlay_.accessList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].access.role, vantora::platform::Role::Text);
    EXPECT_EQ(items[0].access.name, "Exit?");
    EXPECT_EQ(items[1].access.name, "Yes");
    EXPECT_TRUE(items[1].focused);
    EXPECT_EQ(items[2].access.name, "No");
    EXPECT_DOUBLE_EQ(items[2].bounds.x, shown().no.x / 2);  // shown at half size
    EXPECT_DOUBLE_EQ(items[2].bounds.y, (shown().no.y - 400) / 2);
    overlay_.pressAccess(2, sink_);
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_FALSE(answers_[0].yes);
    EXPECT_TRUE(overlay_.accessList().empty());
}

TEST_F(DialogOverlayTest, TheBoxStandsInTheMiddleOfTheVisibleArea) {
    overlay_.ask("Exit Vantora Workout Timer?");
    drawn();
    DialogOverlay::Layout at = shown();
    EXPECT_NEAR(middle(at.box.x, at.box.w), 360, 1e-9);
    EXPECT_NEAR(middle(at.box.y, at.box.h), 400 + 640, 1e-9);
    for (const Rect& button : {at.yes, at.no}) {
        EXPECT_GE(button.h, 96);
        EXPECT_GE(button.x, at.box.x);
        EXPECT_LE(button.x + button.w, at.box.x + at.box.w);
        EXPECT_GE(button.y, at.text.y + at.text.h);
        EXPECT_LE(button.y + button.h, at.box.y + at.box.h);
    }
    EXPECT_LE(at.yes.x + at.yes.w, at.no.x);
}

// Nothing of the frame under a dialog shows through it: the box and its
// buttons are filled opaque, the box first, over all of its area. What lies
// around it is dimmed: a shade over the whole view, under the box.
TEST_F(DialogOverlayTest, EveryDialogIsOpaqueOverAShade) {
    overlay_.message("Settings could not be saved");
    overlay_.ask("Exit Vantora Workout Timer?");
    for (int shownDialog = 0; shownDialog < 2; ++shownDialog) {
        drawn();
        const auto& fills = renderer_.fills;
        ASSERT_GE(fills.size(), 2u);
        EXPECT_EQ(fills[0].first, view_.area);
        EXPECT_GT(fills[0].second.a, 0);
        EXPECT_LT(fills[0].second.a, 255);
        EXPECT_EQ(fills[1].first, shown().box);
        for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_EQ(fills[i].second.a, 255);
        EXPECT_TRUE(tap(shown().yes));
    }
}

// On a phone narrower than 9:16 the view is taller than 1280 units, with its
// top edge above 0: the box stands in the middle of the display, wholly on
// it, and a tap where its button is shown answers.
TEST_F(DialogOverlayTest, OnATallPhoneTheBoxIsWhollyOnTheDisplayAndAnswers) {
    view_ = View{{0, -160, 720, 1600}, {0, 0, 540, 1200}};
    const int id = overlay_.ask("Exit Vantora Workout Timer?");
    drawn();
    const Rect box = shown().box;
    const double scale = 540.0 / 720;
    const double left = (box.x - view_.area.x) * scale, top = (box.y - view_.area.y) * scale;
    EXPECT_GE(left, 0);
    EXPECT_LE(left + box.w * scale, 540);
    EXPECT_NEAR(top + box.h * scale / 2, 600, 1e-9);
    EXPECT_TRUE(tap(shown().yes));
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].questionId, id);
    EXPECT_TRUE(answers_[0].yes);
}

TEST_F(DialogOverlayTest, WithoutADialogThePointerIsTheApps) {
    EXPECT_FALSE(pointerAt(Kind::PointerDown, 360, 1040));
    EXPECT_FALSE(pointerAt(Kind::PointerMove, 360, 1040));
    EXPECT_FALSE(pointerAt(Kind::PointerUp, 360, 1040));
}

// Which pointer events of a touch the overlay keeps from the app while a
// dialog is shown: all of them, wherever they are. Points: on the box's
// text, far outside the box.
struct Touch {
    const char* name;
    bool downInside, moveInside, upInside;
    bool takesDown, takesMove, takesUp;
};

void PrintTo(const Touch& item, std::ostream* out) { *out << item.name; }

class DialogOverlayTouch : public DialogOverlayTest, public ::testing::WithParamInterface<Touch> {};

TEST_P(DialogOverlayTouch, BelongsToWhereItWentDown) {
    overlay_.ask("Exit?");
    drawn();
    DialogOverlay::Layout at = shown();
    auto place = [&](bool inside) {
        return inside ? std::pair{middle(at.text.x, at.text.w), middle(at.text.y, at.text.h)}
                      : std::pair{20.0, 420.0};
    };
    const Touch& touch = GetParam();
    auto [dx, dy] = place(touch.downInside);
    auto [mx, my] = place(touch.moveInside);
    auto [ux, uy] = place(touch.upInside);
    EXPECT_EQ(pointerAt(Kind::PointerDown, dx, dy), touch.takesDown);
    EXPECT_EQ(pointerAt(Kind::PointerMove, mx, my), touch.takesMove);
    EXPECT_EQ(pointerAt(Kind::PointerUp, ux, uy), touch.takesUp);
    EXPECT_TRUE(answers_.empty());  // the text is not a button
    EXPECT_TRUE(overlay_.showing());
}

INSTANTIATE_TEST_SUITE_P(
    Touches, DialogOverlayTouch,
    ::testing::Values(Touch{"InsideTheBox", true, true, true, true, true, true},
                      // A tap outside the box does nothing at all.
                      Touch{"OutsideTheBox", false, false, false, true, true, true},
                      Touch{"PressOutsideDraggedIn", false, true, true, true, true, true},
                      Touch{"OverlayPressDraggedOut", true, false, false, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogOverlayTest, AHoverAndTheWheelAnywhereAreNotTheApps) {
    overlay_.ask("Exit?");
    drawn();
    DialogOverlay::Layout at = shown();
    const double x = middle(at.box.x, at.box.w), y = middle(at.box.y, at.box.h);
    EXPECT_TRUE(pointerAt(Kind::PointerMove, x, y));
    EXPECT_TRUE(pointerAt(Kind::PointerMove, 20, 420));
    EXPECT_TRUE(pointerAt(Kind::Wheel, x, y));
    EXPECT_TRUE(pointerAt(Kind::Wheel, 20, 420));
    EXPECT_TRUE(tap(at.no));
    EXPECT_FALSE(pointerAt(Kind::PointerMove, 20, 420)) << "answered, the app's again";
    EXPECT_FALSE(pointerAt(Kind::Wheel, 20, 420));
}

// A finger that was down when the question came (holding Start, say) stays
// the app's until it lifts, over the box or not; the next press is the
// dialog's.
TEST_F(DialogOverlayTest, ATouchThatWentDownBeforeTheDialogStaysTheApps) {
    EXPECT_FALSE(pointerAt(Kind::PointerDown, 20, 420));
    overlay_.ask("Exit?");
    drawn();
    DialogOverlay::Layout at = shown();
    EXPECT_FALSE(
        pointerAt(Kind::PointerMove, middle(at.text.x, at.text.w), middle(at.text.y, at.text.h)));
    EXPECT_FALSE(
        pointerAt(Kind::PointerUp, middle(at.text.x, at.text.w), middle(at.text.y, at.text.h)));
    EXPECT_TRUE(pointerAt(Kind::PointerDown, 20, 420));
    EXPECT_TRUE(pointerAt(Kind::PointerUp, 20, 420));
    EXPECT_TRUE(answers_.empty());
    EXPECT_TRUE(overlay_.showing());
}

// ---- Notices ----

constexpr const char* kNotice =
    "This browser's storage for this page is full. The settings stay as they were last stored.";

TEST_F(DialogOverlayTest, ANoticeStandsAcrossTheTopEdgeOfTheView) {
    overlay_.notice(kNotice);
    EXPECT_EQ(drawn(), (std::vector<std::string>{kNotice}));
    const auto at = overlay_.noticeLayout();
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->banner.x, view_.area.x);
    EXPECT_EQ(at->banner.y, view_.area.y);
    EXPECT_EQ(at->banner.w, view_.area.w);
    EXPECT_GE(at->text.y, at->banner.y);
    EXPECT_LE(at->text.y + at->text.h, at->banner.y + at->banner.h);
    EXPECT_LE(at->text.x + at->text.w, at->banner.x + at->banner.w);
    // Its three lines take less than a fifth of the screen's height.
    EXPECT_LT(at->banner.h, 1280 / 5.0);
    EXPECT_FALSE(overlay_.showing());  // no dialog waits for an answer
}

// On a display wider than 9:16 the view is wider than 720 units: the text
// keeps the width of the designed screen, in the middle.
TEST_F(DialogOverlayTest, OnAWideDisplayTheNoticesTextStaysInTheMiddle) {
    view_ = View{{-280, 0, 1280, 1280}, {0, 0, 1280, 1280}};
    overlay_.notice(kNotice);
    drawn();
    const auto at = overlay_.noticeLayout();
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->banner.w, 1280);
    EXPECT_LE(at->text.w, kVirtualWidth);
    EXPECT_NEAR(at->text.x + at->text.w / 2, 360, 1e-9);
}

// A notice takes no touch and no key: every touch anywhere, on the banner
// too, is the app's (a hold on Start under it still pauses the round).
TEST_F(DialogOverlayTest, ANoticeTakesNoTouchAndNoKey) {
    overlay_.notice(kNotice);
    drawn();
    const auto at = overlay_.noticeLayout();
    ASSERT_TRUE(at.has_value());
    const double x = middle(at->banner.x, at->banner.w), y = middle(at->banner.y, at->banner.h);
    for (const auto& [px, py] : {std::pair{x, y}, std::pair{230.0, 1030.0}}) {
        EXPECT_FALSE(pointerAt(Kind::PointerDown, px, py));
        EXPECT_FALSE(pointerAt(Kind::PointerMove, px, py));
        EXPECT_FALSE(pointerAt(Kind::PointerUp, px, py));
    }
    EXPECT_FALSE(overlay_.takeKey(DialogKey::Yes, sink_));
    EXPECT_EQ(drawn(), (std::vector<std::string>{kNotice}));
}

// The notice's time counts from the first frame that shows it, however late
// that comes; a newer notice starts its own time.
TEST_F(DialogOverlayTest, ANoticeGoesByItselfAfterItsTime) {
    int changes = 0;
    overlay_.onChange = [&] { ++changes; };
    overlay_.tick(1000);  // nothing shown: nothing to time
    overlay_.notice("Full");
    EXPECT_EQ(changes, 1);
    overlay_.tick(50000);
    overlay_.tick(50000 + DialogOverlay::kNoticeMillis - 1);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Full"}));
    overlay_.notice("Full again");
    overlay_.tick(50000 + DialogOverlay::kNoticeMillis);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Full again"}));
    overlay_.tick(50000 + 2 * DialogOverlay::kNoticeMillis);
    EXPECT_TRUE(drawn().empty());
    EXPECT_FALSE(overlay_.noticeLayout().has_value());
    EXPECT_EQ(changes, 3);  // shown, replaced, gone: each frame after is drawn again
}

// Notices queued one after another each have their time in turn; one that
// is shown or waiting already is not added again, and no more than a few
// wait (the newest takes the last place).
TEST_F(DialogOverlayTest, QueuedNoticesComeOneAfterAnother) {
    overlay_.queueNotice("A");
    overlay_.queueNotice("B");
    overlay_.queueNotice("A");
    overlay_.queueNotice("B");
    for (const char* more : {"C", "D", "E"}) overlay_.queueNotice(more);
    std::vector<std::string> seen;
    for (double now = 0; now < 10 * DialogOverlay::kNoticeMillis; now += 1000) {
        overlay_.tick(now);
        const std::vector<std::string> shown = drawn();
        if (!shown.empty() && (seen.empty() || seen.back() != shown.front()))
            seen.push_back(shown.front());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C", "E"}));
}

// A failure the log says in plain words stands on the window as a notice.
TEST(ProblemsOnScreen, AFailureSaidInPlainWordsIsShownOnTheWindow) {
    std::ostringstream said;
    vantora::platform::Log log(said);
    auto backend = vantora::sdltest::makeBackend(log);
    ASSERT_NE(backend, nullptr);
    log.problem(vantora::platform::LogLevel::Warning, "k",
                "No sound device: the calls and cues are silent.", "SDL: none");
    const auto at = backend->dialogs().noticeLayout();
    EXPECT_TRUE(at.has_value());
    EXPECT_NE(said.str().find("No sound device: the calls and cues are silent. (SDL: none)"),
              std::string::npos);
    backend.reset();
    EXPECT_FALSE(static_cast<bool>(log.onProblem)) << "the window's hook goes with it";
}

// A dialog opened over a notice is drawn over it and answered as ever.
TEST_F(DialogOverlayTest, ADialogIsDrawnOverANotice) {
    overlay_.notice("Full");
    const int id = overlay_.ask("Exit?");
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Full", "Exit?", "Yes", "No"}));
    EXPECT_TRUE(tap(shown().no));
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].questionId, id);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Full"}));
}

}  // namespace
