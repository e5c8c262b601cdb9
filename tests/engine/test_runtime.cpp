// The frame loop: the order of the phases, controls that come and go during
// a frame, countdowns, changes of screen, and what the pointer means to a
// control.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime.hpp"
#include "platform/headless/headless_backend.hpp"

namespace vantora::platform {
namespace {

using Log = std::vector<std::string>;

// Writes every hook it receives into a shared log, prefixed by its tag.
class Recorder : public Control {
public:
    Recorder(std::string tag, Log& log, Rect area = {0, 0, 100, 100})
        : Control("Recorder"), tag_(std::move(tag)), log_(log) {
        x = area.x;
        y = area.y;
        sizeOverride = Size{area.w, area.h};
    }
    void onStartOfFrame() override { say("start"); }
    void onCountdown(int slot) override { say("countdown" + std::to_string(slot)); }
    void onPressed() override { say("pressed"); }
    void onHeld() override { say("held"); }
    void onReleasedOver() override { say("released"); }
    void onLeft() override { say("left"); }
    void onScreenPressed() override { say("screen-pressed"); }
    void onScreenReleased() override { say("screen-released"); }
    bool onWheel(double notches) override {
        say("wheel" + std::to_string(static_cast<int>(notches)));
        return takesWheel;
    }
    void onScreenWheel(double notches) override {
        say("screen-wheel" + std::to_string(static_cast<int>(notches)));
    }
    void onBackKey() override { say("back"); }
    void onAnswer(int id, bool yes) override {
        say("answer" + std::to_string(id) + (yes ? "yes" : "no"));
    }
    void onFrame() override { say("frame"); }
    void onEndOfFrame() override { say("end"); }
    void onDraw(Renderer&) override { say("draw"); }
    void onScreenChange(int ended, int next) override {
        say("change " + std::to_string(ended) + ">" + std::to_string(next));
    }

    bool takesWheel = false;

private:
    void say(const std::string& what) { log_.push_back(tag_ + ":" + what); }
    std::string tag_;
    Log& log_;
};

class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() : rt(renderer, renderer) {}

    // Returns the screen's index.
    int addScreen(std::function<void()> create, std::function<void()> enter = {}) {
        return rt.addScreen({std::move(create), std::move(enter)});
    }
    void push(InputEvent::Kind kind, double x = 0, double y = 0) { rt.pushInput({kind, x, y}); }
    // The log of the next frame only.
    Log frame() {
        log.clear();
        rt.frame();
        return log;
    }
    bool logged(const Log& l, const std::string& entry) {
        return std::find(l.begin(), l.end(), entry) != l.end();
    }
    // Only the pointer's hooks of a log, per control and screen-wide.
    static Log touches(const Log& l) {
        static const std::vector<std::string> hooks = {
            ":pressed", ":held", ":released", ":left", ":screen-pressed", ":screen-released"};
        Log kept;
        for (const std::string& entry : l)
            for (const std::string& hook : hooks)
                if (entry.ends_with(hook)) kept.push_back(entry);
        return kept;
    }

    headless::RecordingRenderer renderer;
    Runtime rt;
    Log log;
};

TEST_F(RuntimeTest, PhasesRunInTheirFixedOrder) {
    const int a = addScreen([&] { rt.create<Recorder>("r", log).startCountdown(2, 1); });
    rt.start(a);
    push(InputEvent::Kind::PointerDown, 50, 50);
    push(InputEvent::Kind::Back);
    InputEvent answer{InputEvent::Kind::Answer};
    answer.questionId = 3;
    answer.yes = true;
    rt.pushInput(answer);
    EXPECT_EQ(frame(), (Log{"r:start", "r:countdown2", "r:pressed", "r:held", "r:screen-pressed",
                            "r:back", "r:answer3yes", "r:frame", "r:end", "r:draw"}));
    push(InputEvent::Kind::PointerUp, 50, 50);
    EXPECT_EQ(frame(),
              (Log{"r:start", "r:released", "r:screen-released", "r:frame", "r:end", "r:draw"}));
}

// A press and a release that reach the app within one frame (a quick tap)
// are still a press in one frame and a release in the next.
TEST_F(RuntimeTest, ATapWithinOneFrameIsSeenAsPressThenRelease) {
    const int a = addScreen([&] { rt.create<Recorder>("r", log); });
    rt.start(a);
    push(InputEvent::Kind::PointerDown, 10, 10);
    push(InputEvent::Kind::PointerUp, 10, 10);
    const Log first = frame();
    EXPECT_TRUE(logged(first, "r:pressed"));
    EXPECT_FALSE(logged(first, "r:released"));
    const Log second = frame();
    EXPECT_TRUE(logged(second, "r:released"));
    EXPECT_FALSE(logged(second, "r:pressed"));
}

TEST_F(RuntimeTest, PointerEventsReachOnlyTheControlsUnderThePointer) {
    const int a = addScreen([&] {
        rt.create<Recorder>("left", log, Rect{0, 0, 100, 100});
        rt.create<Recorder>("right", log, Rect{200, 0, 100, 100});
    });
    rt.start(a);
    push(InputEvent::Kind::PointerDown, 50, 50);
    Log l = frame();
    EXPECT_TRUE(logged(l, "left:pressed"));
    EXPECT_FALSE(logged(l, "right:pressed"));
    EXPECT_TRUE(logged(l, "right:screen-pressed"));

    // Sliding onto the other control: held there, never pressed; left here.
    push(InputEvent::Kind::PointerMove, 250, 50);
    l = frame();
    EXPECT_TRUE(logged(l, "left:left"));
    EXPECT_TRUE(logged(l, "right:held"));
    EXPECT_FALSE(logged(l, "right:pressed"));
    EXPECT_FALSE(logged(l, "left:held"));

    push(InputEvent::Kind::PointerUp, 250, 50);
    l = frame();
    EXPECT_TRUE(logged(l, "right:released"));
    EXPECT_FALSE(logged(l, "left:released"));
}

// The finger that asked for the change of screen is still down when the
// next screen begins. Until it has been lifted it is no touch of that screen:
// it presses, holds, leaves and releases nothing there, for the screen's
// controls and the persistent ones alike, and the pointer is not down.
TEST_F(RuntimeTest, AFingerFromTheScreenBeforeIsNoTouchOfTheNextUntilLifted) {
    const int a = addScreen([] {});
    const int b = addScreen([&] { rt.create<Recorder>("b1", log, Rect{0, 0, 100, 100}); });
    rt.createPersistent<Recorder>("keeper", log, Rect{0, 0, 100, 100});
    rt.start(a);
    push(InputEvent::Kind::PointerDown, 50, 50);
    rt.gotoScreen(b);
    EXPECT_TRUE(logged(frame(), "keeper:pressed")) << "still a touch of the screen it began on";
    ASSERT_EQ(rt.currentScreen(), b);

    EXPECT_EQ(touches(frame()), Log{}) << "held over both";
    EXPECT_FALSE(rt.pointerDown());
    push(InputEvent::Kind::PointerMove, 250, 50);
    EXPECT_EQ(touches(frame()), Log{}) << "slid off";
    push(InputEvent::Kind::PointerMove, 50, 50);
    EXPECT_EQ(touches(frame()), Log{}) << "slid back on";
    push(InputEvent::Kind::PointerUp, 50, 50);
    EXPECT_EQ(touches(frame()), Log{}) << "lifted over both";

    // The next touch is the screen's own, also when it comes in the frame
    // right after the lift.
    push(InputEvent::Kind::PointerDown, 50, 50);
    push(InputEvent::Kind::PointerUp, 50, 50);
    EXPECT_EQ(touches(frame()), (Log{"keeper:pressed", "b1:pressed", "keeper:held", "b1:held",
                                     "keeper:screen-pressed", "b1:screen-pressed"}));
    EXPECT_EQ(touches(frame()), (Log{"keeper:released", "b1:released", "keeper:screen-released",
                                     "b1:screen-released"}));
}

// A screen entered while the finger is still down from the one before it
// hands that finger on as it got it: carried over twice, it is still no
// touch until lifted.
TEST_F(RuntimeTest, AFingerCarriedThroughTwoScreensStaysNoTouchUntilLifted) {
    const int a = addScreen([] {});
    const int b = addScreen([] {});
    const int c = addScreen([&] { rt.create<Recorder>("c1", log); });
    rt.start(a);
    push(InputEvent::Kind::PointerDown, 50, 50);
    rt.gotoScreen(b);
    frame();
    rt.gotoScreen(c);
    frame();
    ASSERT_EQ(rt.currentScreen(), c);
    EXPECT_EQ(touches(frame()), Log{});
    push(InputEvent::Kind::PointerUp, 50, 50);
    EXPECT_EQ(touches(frame()), Log{});
}

// A control that blocks touches below keeps a touch inside its area from
// the controls of lower layers, and one that the touch slides in from is
// left. Its own layer and those above still answer; a touch outside its area
// and the screen-wide hooks reach everyone.
TEST_F(RuntimeTest, ATouchInsideABlockingControlReachesOnlyItsLayerAndAbove) {
    auto at = [&](const char* tag, Rect area, int layer, bool blocks = false) {
        Control& c = rt.create<Recorder>(tag, log, area);
        c.layer = layer;
        c.blocksTouchesBelow = blocks;
    };
    const int a = addScreen([&] {
        at("below", {0, 0, 300, 100}, 0);
        at("lowBox", {100, 0, 100, 100}, 3, true);
        at("between", {0, 0, 300, 100}, 4);
        at("box", {100, 0, 100, 100}, 5, true);
        at("button", {100, 0, 50, 100}, 5);
        at("above", {0, 0, 300, 100}, 6);
    });
    rt.start(a);
    push(InputEvent::Kind::PointerDown, 20, 50);  // beside the boxes
    EXPECT_EQ(touches(frame()),
              (Log{"below:pressed", "between:pressed", "above:pressed", "below:held",
                   "between:held", "above:held", "below:screen-pressed", "lowBox:screen-pressed",
                   "between:screen-pressed", "box:screen-pressed", "button:screen-pressed",
                   "above:screen-pressed"}));

    push(InputEvent::Kind::PointerMove, 120, 50);  // into the boxes and onto the button
    EXPECT_EQ(touches(frame()),
              (Log{"box:held", "button:held", "above:held", "below:left", "between:left"}));

    push(InputEvent::Kind::PointerUp, 120, 50);
    EXPECT_EQ(touches(frame()),
              (Log{"box:released", "button:released", "above:released", "below:screen-released",
                   "lowBox:screen-released", "between:screen-released", "box:screen-released",
                   "button:screen-released", "above:screen-released"}));
}

// A control that holds the screen (a question) keeps every touch below its
// layer, wherever the touch is: the controls beneath are neither pressed,
// held nor released, hear no press anywhere, and one the touch was already
// on when the question came is left. The lift anywhere reaches everyone, so
// that what a touch began before the question ends.
TEST_F(RuntimeTest, AControlThatHoldsTheScreenKeepsEveryTouchFromTheLayersBelow) {
    Control* question = nullptr;
    const int a = addScreen([&] {
        rt.create<Recorder>("below", log, Rect{0, 0, 300, 100});
        Control& box = rt.create<Recorder>("box", log, Rect{100, 200, 100, 100});
        box.layer = 5;
        question = &box;
        rt.create<Recorder>("above", log, Rect{0, 0, 300, 100}).layer = 6;
    });
    rt.start(a);
    push(InputEvent::Kind::PointerDown, 20, 50);
    frame();
    question->holdsScreen = true;  // the question comes while the touch is down
    push(InputEvent::Kind::PointerMove, 30, 50);
    EXPECT_EQ(touches(frame()), (Log{"above:held", "below:left"}));
    push(InputEvent::Kind::PointerUp, 30, 50);
    EXPECT_EQ(touches(frame()), (Log{"above:released", "below:screen-released",
                                     "box:screen-released", "above:screen-released"}));

    push(InputEvent::Kind::PointerDown, 20, 50);  // beside the box, over "below"
    EXPECT_EQ(touches(frame()),
              (Log{"above:pressed", "above:held", "box:screen-pressed", "above:screen-pressed"}));
    push(InputEvent::Kind::PointerUp, 20, 50);
    frame();
    push(InputEvent::Kind::PointerDown, 120, 250);  // in the box
    EXPECT_EQ(touches(frame()),
              (Log{"box:pressed", "box:held", "box:screen-pressed", "above:screen-pressed"}));
}

// The wheel goes to the controls under the pointer; where none of them takes
// it, every control hears it screen-wide. A control that holds the screen
// keeps it from the layers below it too.
TEST_F(RuntimeTest, TheWheelTurnsWhatIsUnderThePointerElseTheWholeScreen) {
    Recorder* question = nullptr;
    const int a = addScreen([&] {
        rt.create<Recorder>("digit", log, Rect{0, 0, 100, 100}).takesWheel = true;
        rt.create<Recorder>("row", log, Rect{0, 200, 300, 100});
        question = &rt.create<Recorder>("box", log, Rect{500, 500, 10, 10});
        question->layer = 5;
    });
    rt.start(a);
    auto turn = [&](double x, double y, double notches) {
        InputEvent e{InputEvent::Kind::Wheel, x, y};
        e.notches = notches;
        rt.pushInput(e);
        Log kept;
        for (const std::string& entry : frame())
            if (entry.find(":wheel") != std::string::npos ||
                entry.find(":screen-wheel") != std::string::npos)
                kept.push_back(entry);
        return kept;
    };
    EXPECT_EQ(turn(50, 50, 2), (Log{"digit:wheel2"}));
    EXPECT_EQ(turn(50, 250, -1), (Log{"row:wheel-1", "digit:screen-wheel-1", "row:screen-wheel-1",
                                      "box:screen-wheel-1"}));
    question->holdsScreen = true;
    EXPECT_EQ(turn(50, 50, 1), (Log{"box:screen-wheel1"}));
}

TEST_F(RuntimeTest, TouchesAreMappedThroughTheCurrentView) {
    const int a = addScreen([&] { rt.create<Recorder>("r", log, Rect{300, 600, 100, 100}); });
    rt.start(a);
    rt.currentView() = View{{40, 0, 640, 1280}, {0, 0, 320, 640}};
    // Window pixel (140, 320) is virtual (40 + 140 × 2, 640).
    push(InputEvent::Kind::PointerDown, 140, 320);
    EXPECT_TRUE(logged(frame(), "r:pressed"));
    EXPECT_DOUBLE_EQ(rt.pointerX(), 320);
    EXPECT_DOUBLE_EQ(rt.pointerY(), 640);
}

TEST_F(RuntimeTest, ACountdownOfNFramesRunsOutInTheNthFrame) {
    Control* c = nullptr;
    const int a = addScreen([&] {
        c = &rt.create<Recorder>("r", log);
        c->startCountdown(0, 5);
        c->startCountdown(1, 30);
    });
    rt.start(a);
    std::vector<int> fired0, fired1;
    for (int f = 1; f <= 40; ++f) {
        const Log l = frame();
        if (logged(l, "r:countdown0")) fired0.push_back(f);
        if (logged(l, "r:countdown1")) fired1.push_back(f);
    }
    EXPECT_EQ(fired0, std::vector<int>{5});
    EXPECT_EQ(fired1, std::vector<int>{30});
}

// The runtime stands still only while the app says so and nothing of its own
// counts frames: a countdown, a held touch or key, input waiting, a change
// of screen asked for. A frame skipped then would have changed nothing.
TEST_F(RuntimeTest, StandsStillOnlyWhenNothingCountsFrames) {
    bool appStill = true;
    Control* c = nullptr;
    const int a = addScreen([&] { c = &rt.create<Recorder>("r", log); });
    const int b = addScreen([&] { rt.create<Recorder>("b", log); });
    rt.start(a);
    frame();
    EXPECT_FALSE(rt.standsStill()) << "an app that gave no test never stands still";
    rt.appStandsStill = [&] { return appStill; };
    EXPECT_TRUE(rt.standsStill());
    appStill = false;
    EXPECT_FALSE(rt.standsStill()) << "the app's own timer runs";
    appStill = true;

    c->startCountdown(1, 3);
    EXPECT_FALSE(rt.standsStill()) << "a countdown runs";
    for (int f = 0; f < 3; ++f) frame();
    EXPECT_TRUE(rt.standsStill()) << "the countdown has run out";

    push(InputEvent::Kind::PointerDown, 50, 50);
    EXPECT_FALSE(rt.standsStill()) << "input waits";
    frame();
    EXPECT_FALSE(rt.standsStill()) << "a touch is held";
    push(InputEvent::Kind::PointerUp, 50, 50);
    frame();
    EXPECT_TRUE(rt.standsStill());

    InputEvent key{InputEvent::Kind::KeyDown};
    key.key = Key::Space;
    rt.pushInput(key);
    frame();
    EXPECT_FALSE(rt.standsStill()) << "a key is held";
    key.kind = InputEvent::Kind::KeyUp;
    rt.pushInput(key);
    frame();
    EXPECT_TRUE(rt.standsStill());

    rt.gotoScreen(b);
    EXPECT_FALSE(rt.standsStill()) << "a change of screen is asked for";
    frame();
    EXPECT_TRUE(rt.standsStill());
}

TEST_F(RuntimeTest, ControlsMadeOrRemovedDuringAPhaseChangeFromTheNextPhase) {
    class Spawner : public Control {
    public:
        Spawner(Runtime& rt, Log& log) : Control("Spawner"), rt_(rt), log_(log) {}
        void onFrame() override {
            if (!spawned_) rt_.create<Recorder>("new", log_);
            spawned_ = true;
            for (Control* c : rt_.find("Recorder")) rt_.remove(*c);
        }

    private:
        Runtime& rt_;
        Log& log_;
        bool spawned_ = false;
    };
    const int a = addScreen([&] {
        rt.create<Spawner>(rt, log);
        rt.create<Recorder>("old", log);
    });
    rt.start(a);
    const Log l = frame();
    // "old" was removed by a control before it in the same phase: it has
    // left by the end of that phase, and "new" joined for the next one.
    EXPECT_FALSE(logged(l, "old:frame"));
    EXPECT_FALSE(logged(l, "new:frame"));
    EXPECT_TRUE(logged(l, "new:end"));
    EXPECT_FALSE(logged(l, "old:end"));
    EXPECT_EQ(rt.count("Recorder"), 1);
}

TEST_F(RuntimeTest, AChangeOfScreenTakesEffectAfterTheFrame) {
    int enters = 0;
    const int a = addScreen([&] { rt.create<Recorder>("a1", log); });
    const int b = addScreen([&] { rt.create<Recorder>("b1", log); },
                            [&] {
                                ++enters;
                                log.push_back("enter b");
                            });
    const int c = addScreen([&] { rt.create<Recorder>("c1", log); });
    rt.createPersistent<Recorder>("keeper", log, Rect{});
    rt.start(a);

    rt.gotoScreen(c);
    rt.gotoScreen(b);  // the newest request of a frame wins
    const Log l = frame();
    EXPECT_TRUE(logged(l, "a1:draw"));
    EXPECT_EQ(rt.currentScreen(), b);
    EXPECT_TRUE(logged(l, "keeper:change 0>1"));
    // The new screen's controls exist before its entry step runs.
    EXPECT_EQ(l.back(), "enter b");
    EXPECT_EQ(rt.count("Recorder"), 2);  // b1 and the keeper
    EXPECT_EQ(enters, 1);

    const Log next = frame();
    EXPECT_TRUE(logged(next, "b1:frame"));
    EXPECT_TRUE(logged(next, "keeper:frame"));
    EXPECT_FALSE(logged(next, "a1:frame"));
}

TEST_F(RuntimeTest, ReenteringAScreenCreatesItsControlsAfresh) {
    int created = 0;
    const int a = addScreen([&] {
        ++created;
        rt.create<Recorder>("a1", log).frame = 0;
    });
    rt.start(a);
    rt.first("Recorder")->frame = 7;
    rt.gotoScreen(a);
    frame();
    EXPECT_EQ(created, 2);
    EXPECT_EQ(rt.first("Recorder")->frame, 0);
}

TEST_F(RuntimeTest, OverlapsAtMovesTheControlsAreaToThePoint) {
    Control* probe = nullptr;
    const int a = addScreen([&] {
        probe = &rt.create<Recorder>("p", log, Rect{0, 0, 50, 50});
        auto& box = rt.create<Control>("box");
        box.x = 100;
        box.y = 100;
        box.sizeOverride = Size{100, 100};
    });
    rt.start(a);
    EXPECT_FALSE(rt.overlapsAt(*probe, 0, 0, "box"));
    EXPECT_TRUE(rt.overlapsAt(*probe, 60, 60, "box"));
    EXPECT_FALSE(rt.overlapsAt(*probe, 200, 60, "box"));
}

// A screen is known by its index only: asking for one the runtime was not
// given is an error at once, never a request quietly dropped.
TEST_F(RuntimeTest, AScreenThatWasNotAddedIsAnError) {
    const int a = addScreen([&] { rt.create<Recorder>("a1", log); });
    EXPECT_THROW(rt.start(1), std::out_of_range);
    EXPECT_THROW(rt.start(-1), std::out_of_range);
    EXPECT_EQ(rt.currentScreen(), -1) << "nothing was entered";
    rt.createPersistent<Recorder>("keeper", log, Rect{});
    rt.start(a);
    EXPECT_TRUE(logged(log, "keeper:change -1>0")) << "the first screen follows none";
    EXPECT_THROW(rt.gotoScreen(1), std::out_of_range);
    EXPECT_THROW(rt.gotoScreen(-1), std::out_of_range);
    const Log l = frame();
    EXPECT_EQ(rt.currentScreen(), a);
    EXPECT_FALSE(logged(l, "keeper:change 0>0")) << "no change of screen was asked for";
}

}  // namespace
}  // namespace vantora::platform
