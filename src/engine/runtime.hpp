// The frame loop: screens that hold controls, the phases of a frame, screen
// changes applied between frames, the pointer, the views, ending the app.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/control.hpp"
#include "engine/key_focus.hpp"
#include "platform/access.hpp"
#include "platform/input.hpp"
#include "platform/services.hpp"

namespace vantora::platform {

// A screen: what creates its controls, and a step run after they are
// created each time the screen is entered. The runtime knows a screen only
// by its index, its position in the order the screens were added.
struct ScreenDef {
    std::function<void()> create;
    std::function<void()> enter;
    // Whether the app fits this screen's view to the display (view scaling);
    // a screen that keeps its designed view says no.
    bool fitsDisplay = false;
};

class Runtime {
public:
    static constexpr double kFramesPerSecond = 60;

    Runtime(Renderer& renderer, Display& display);
    ~Runtime();

    // The ordered list of screens; returns the new screen's index.
    int addScreen(ScreenDef screen);
    int screenCount() const { return static_cast<int>(screens_.size()); }
    bool fitsDisplay(int index) const { return screens_.at(index).def.fitsDisplay; }
    // Enters the first screen at once (before the first frame).
    // std::out_of_range when there is no screen at that index.
    void start(int firstScreen);

    int currentScreen() const { return current_; }  // −1 before the start
    // Asks for a change of screen; it takes effect after the current frame.
    // The newest request of a frame wins. std::out_of_range when there is no
    // screen at that index.
    void gotoScreen(int screen);

    // Controls of the current screen. A control created during a phase takes
    // part from the next phase on; a removed one leaves at the end of the phase.
    template <class T, class... Args>
    T& create(Args&&... args) {
        auto control = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *control;
        adopt(std::move(control), false);
        return ref;
    }
    // A control that lives across screens (and sees every change of screen).
    template <class T, class... Args>
    T& createPersistent(Args&&... args) {
        auto control = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *control;
        adopt(std::move(control), true);
        return ref;
    }
    void remove(Control& control);
    void removeAll(std::string_view name);
    std::vector<Control*> find(std::string_view name) const;
    int count(std::string_view name) const;
    Control* first(std::string_view name) const;

    // The control's area in virtual units: its position and its picture's
    // size (or its size override).
    Rect bounds(const Control& control) const;
    // Would `control`, moved so that its origin lies at (x, y), overlap a
    // control named `other`?
    bool overlapsAt(const Control& control, double x, double y, std::string_view other) const;

    // Views, one per screen position; each starts as the designed view.
    View& view(int screenIndex);
    View& currentView();
    Size displaySize() const { return display_.sizePixels(); }

    // The pointer, in window pixels and in virtual units of the current view.
    // A touch that went down before the current screen was entered is no
    // touch of this screen until it has been lifted: it is not down for this
    // screen's controls, and it presses, holds, leaves and releases nothing.
    bool pointerDown() const { return pointer_.down && !pointerCarriedOver_; }
    double pointerWindowY() const { return pointer_.y; }
    double pointerX() const;
    double pointerY() const;

    void pushInput(const InputEvent& event);
    // One frame: start of frame, countdowns, input, per-frame work, end of
    // frame, drawing (unless the backend shows no frame drawn now: a frame
    // run to catch up, or ahead of time, is drawn by no one); then a
    // requested change of screen.
    enum class Drawing { Draw, Skip };
    void frame(Drawing drawing = Drawing::Draw);
    std::uint64_t frameNumber() const { return frameNumber_; }

    // Called when the display changes size, before the frame's input is handled.
    std::function<void()> onDisplayResized;

    // The keyboard's focus: a control of the current screen (or a persistent
    // one) that Tab, Shift+Tab and the arrow keys moved to, in reading order;
    // none until a key moves it, again after a change of screen, and after
    // a touch (the ring is shown exactly while a control has the focus).
    // While a question's box lives (Control::holdsKeys), only the controls
    // of its layer are focused. Enter and Space press the focused control
    // as a finger does; Up and Down (Page Up and Page Down by ten, Home and
    // End to the ends, + and −, a digit on a digit wheel) set a focused spin
    // button, and move through the rows of a list; Y, N and Escape press a
    // question's answers (Access::answer).
    Control* focused();
    // Gives the focus to `control` (null: none), as assistive technology does.
    void focus(Control* control);
    // A tap on the control's centre: a press at the next frame's input and
    // its release in the frame after, as assistive technology activates it.
    void activate(Control& control);

    // The current screen as assistive technology is told it: the controls
    // with a role that keys reach, in reading order, each with where it
    // stands in window pixels.
    std::vector<AccessItem> accessList();
    // The control of entry `index` of the last accessList; null when it is
    // gone.
    Control* accessControl(int index) const;
    // Words for a screen reader to say politely (a round starts); heard by
    // the backend's listener, dropped without one.
    void announce(std::string_view words);
    std::function<void(std::string_view)> onAnnounce;

    void endApp() { ended_ = true; }
    bool ended() const { return ended_; }

    // The app's test that nothing it does depends on time passing (no timer
    // of its own runs). The runtime stands still when that test says so, no
    // input waits and no control counts down: a backend may then leave out
    // frames that would change nothing (a page that slept for hours).
    std::function<bool()> appStandsStill;
    bool standsStill() const;

private:
    struct Pointer {
        bool down = false;
        double x = 0;
        double y = 0;
    };
    struct Screen {
        ScreenDef def;
        View view;
    };

    void checkScreen(int index) const;  // throws when there is no such screen
    void adopt(std::unique_ptr<Control> control, bool persistent);
    void enterScreen(int index);
    // The frame's input that is no pointer: answers, keys, wheel turns and
    // media commands, each in the order it came.
    struct TakenInput {
        std::vector<InputEvent> answers, keys, wheels, media;
    };
    void takeInput(bool& pressed, bool& released, bool& back, TakenInput& taken);
    template <class F>
    void phase(F&& each);
    // A phase of the pointer's hooks: `each(control, over)`, where `over`
    // tells whether the point lies on the control and no control of a higher
    // layer that blocks touches below covers it there.
    template <class F>
    void touchPhase(double x, double y, F&& each);
    int lowestLayerTouched(double x, double y) const;
    // The layer below which nothing hears the pointer at all: the highest
    // layer of a control that holds the screen.
    int heldLayer() const;
    // A phase of the screen-wide pointer hooks: the controls a control that
    // holds the screen leaves them to.
    template <class F>
    void heldPhase(F&& each);
    void wheel(const InputEvent& turn);
    void settlePhase();
    // The live controls in the order they are drawn, refilled on each call.
    const std::vector<Control*>& drawOrder();

    // Keys (runtime_keys.cpp). A key held down on a control holds the
    // pointer down at its centre until it is released.
    struct KeyPress {
        Key key;
        double x, y;
    };
    bool isLive(const Control* control) const;
    std::optional<int> keyLayer() const;
    bool reachesKeys(const Control& control) const;
    std::vector<FocusEntry> entries(bool focusableOnly);
    int focusIndex(const std::vector<FocusEntry>& list) const;
    Control* answerControl(Answer answer);
    Control* pressTarget(const InputEvent& key);
    bool movesPointer(const InputEvent& event);
    bool keyHoldsPointer() const { return keyPress_.has_value() || tapRelease_; }
    void pressAt(const Control& control, bool& pressed);
    void takeTap(bool& pressed, bool& released);
    void takeKey(const InputEvent& e, bool& pressed, bool& released, std::vector<InputEvent>& keys);
    bool moveFocus(const InputEvent& e);
    bool arrow(std::vector<FocusEntry>& list, int at, Key key);
    bool stepTo(std::vector<FocusEntry>& list, int at, Key key);
    void setValue(Control& control, double value);
    void drawFocus();

    Renderer& renderer_;
    Display& display_;
    std::vector<Screen> screens_;
    int current_ = -1;
    int requested_ = -1;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<Control>> persistent_;
    std::vector<std::pair<std::unique_ptr<Control>, bool>> pending_;
    std::vector<Control*> drawOrder_;  // kept so that its storage is reused
    std::deque<InputEvent> input_;
    Pointer pointer_;
    bool pointerCarriedOver_ = false;  // down since before the current screen began
    std::array<bool, kKeyCount> keysDown_{};
    std::array<bool, kKeyCount> keysTaken_{};  // down, and taken by the focus
    Control* focused_ = nullptr;
    std::optional<KeyPress> keyPress_;
    Control* tapPending_ = nullptr;  // a tap asked for between frames
    bool tapRelease_ = false;        // a tap's release is due
    double tapX_ = 0, tapY_ = 0;     // window pixels of the tap's press
    std::vector<Control*> published_;
    std::uint64_t frameNumber_ = 0;
    bool ended_ = false;
    int inPhase_ = 0;
};

}  // namespace vantora::platform
