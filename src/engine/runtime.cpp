/*
 * Runs the app frame by frame: hooks and countdowns, then queued input, per-frame work, drawing,
 * and last a requested change of screen. Hooks mostly run through phase, which holds back
 * additions and removals while the control lists are walked and lets settlePhase apply them
 * afterwards. The pointer's hooks narrow that walk by position and layer. Input waits in input_
 * between frames, and takeInput may leave part of it for the next one. A screen must be added and
 * started before the first frame, since the current view is looked up by the screen's index.
 */
#include "engine/runtime.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace vantora::platform {

namespace {

bool overlap(const Rect& a, const Rect& b) {
    // Areas that only touch do not overlap: for one from 0 to 10 and one from 10 to 20, 10 < 10
    // fails.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

Runtime::Runtime(Renderer& renderer, Display& display) : renderer_(renderer), display_(display) {}

Runtime::~Runtime() = default;

int Runtime::addScreen(ScreenDef screen) {
    screens_.push_back({std::move(screen), View{}});
    return screenCount() - 1;
}

void Runtime::checkScreen(int index) const {
    if (index < 0 || index >= screenCount())
        throw std::out_of_range("no screen " + std::to_string(index) + " among " +
                                std::to_string(screenCount()));
}

void Runtime::start(int firstScreen) {
    checkScreen(firstScreen);
    enterScreen(firstScreen);
}

void Runtime::gotoScreen(int screen) {
    checkScreen(screen);
    requested_ = screen;
}

void Runtime::adopt(std::unique_ptr<Control> control, bool persistent) {
    // A control waiting in pending_ is not yet seen by find, count or first; settlePhase moves it
    // into its list.
    if (inPhase_ > 0) {
        pending_.emplace_back(std::move(control), persistent);
    } else if (persistent) {
        persistent_.push_back(std::move(control));
    } else {
        controls_.push_back(std::move(control));
    }
}

// Only a mark: the control stays allocated until the next settlePhase or change of screen, so a
// hook can remove its own control and still finish.
void Runtime::remove(Control& control) { control.removed_ = true; }

void Runtime::removeAll(std::string_view name) {
    for (auto& c : controls_)
        if (c->name() == name) c->removed_ = true;
    // Controls created in the running phase are marked too, and settlePhase then drops them before
    // they join a list.
    for (auto& [c, persistent] : pending_)
        if (c->name() == name) c->removed_ = true;
}

std::vector<Control*> Runtime::find(std::string_view name) const {
    std::vector<Control*> found;
    for (const auto* list : {&persistent_, &controls_})
        for (const auto& c : *list)
            if (!c->removed_ && c->name() == name) found.push_back(c.get());
    return found;
}

int Runtime::count(std::string_view name) const {
    int n = 0;
    for (const auto* list : {&persistent_, &controls_})
        for (const auto& c : *list)
            if (!c->removed_ && c->name() == name) ++n;
    return n;
}

// Persistent controls are searched before the screen's, so a persistent one wins when both have
// the name.
Control* Runtime::first(std::string_view name) const {
    for (const auto* list : {&persistent_, &controls_})
        for (const auto& c : *list)
            if (!c->removed_ && c->name() == name) return c.get();
    return nullptr;
}

Rect Runtime::bounds(const Control& control) const {
    // The override wins over the picture, and a control with neither has a size of zero at its
    // position.
    const Size size = control.sizeOverride      ? *control.sizeOverride
                      : control.picture.empty() ? Size{}
                                                : renderer_.pictureSize(control.picture);
    return {control.x, control.y, size.w, size.h};
}

bool Runtime::overlapsAt(const Control& control, double x, double y, std::string_view other) const {
    Rect moved = bounds(control);
    moved.x = x;
    moved.y = y;
    for (const Control* c : find(other))
        if (c != &control && overlap(moved, bounds(*c))) return true;
    return false;
}

View& Runtime::view(int screenIndex) { return screens_.at(screenIndex).view; }

View& Runtime::currentView() { return screens_.at(current_).view; }

double Runtime::pointerX() const { return toVirtualX(screens_.at(current_).view, pointer_.x); }

double Runtime::pointerY() const { return toVirtualY(screens_.at(current_).view, pointer_.y); }

void Runtime::pushInput(const InputEvent& event) { input_.push_back(event); }

// Takes the queued input up to and including the first change of the
// pointer's button, so that a press and a release that arrive in the same
// frame are still seen as a press in one frame and a release in the next.
// A key that presses a control moves the pointer's button as a finger does;
// while it holds the pointer, the real pointer is not heard.
void Runtime::takeInput(bool& pressed, bool& released, bool& back, TakenInput& taken) {
    using Kind = InputEvent::Kind;
    // If this already sets a press or a release, the first queued event that moves the pointer
    // waits for the next frame.
    takeTap(pressed, released);
    while (!input_.empty()) {
        const InputEvent e = input_.front();
        // The event is tested before it is popped, so it keeps its place and everything behind it
        // waits too, keys included. This keeps the order in which the input came.
        if ((pressed || released) && movesPointer(e)) break;
        input_.pop_front();
        const bool ours = keyHoldsPointer();
        switch (e.kind) {
            case Kind::PointerDown:
                if (ours) break;
                pointer_ = {true, e.x, e.y};
                pressed = true;
                focused_ = nullptr;  // a touch hides the focus ring
                break;
            case Kind::PointerUp:
                // An up with no down before it makes no release.
                if (ours || !pointer_.down) break;
                pointer_ = {false, e.x, e.y};
                released = true;
                break;
            case Kind::PointerMove:
                if (ours) break;
                pointer_.x = e.x;
                pointer_.y = e.y;
                break;
            case Kind::Back:
                // A question's cancel (or its no) is what the back key does
                // while the question is up.
                if (Control* cancel = answerControl(Answer::Cancel))
                    tapPending_ = cancel;
                else if (Control* no = answerControl(Answer::No))
                    tapPending_ = no;
                else
                    back = true;
                break;
            case Kind::Answer: taken.answers.push_back(e); break;
            case Kind::KeyDown:
            case Kind::KeyUp: takeKey(e, pressed, released, taken.keys); break;
            case Kind::Wheel: taken.wheels.push_back(e); break;
            case Kind::Media: taken.media.push_back(e); break;
            // The frame still runs to its end; ended_ only keeps the change of screen from
            // happening there.
            case Kind::Quit: ended_ = true; break;
            case Kind::Resize:
                if (onDisplayResized) onDisplayResized();
                break;
        }
    }
}

// Runs `each` over every live control of the phase: the persistent ones, then
// the screen's. Controls created meanwhile join, and removed ones leave, once
// the phase is over; a change of screen never happens inside a phase.
template <class F>
void Runtime::phase(F&& each) {
    // Hooks must not start a phase of their own: its settlePhase would change the lists this loop
    // is walking.
    ++inPhase_;
    for (auto* list : {&persistent_, &controls_}) {
        const std::size_t n = list->size();
        for (std::size_t i = 0; i < n; ++i) {
            Control* c = (*list)[i].get();
            // Tested at each step, so a control removed by an earlier hook of this phase is not
            // called any more.
            if (!c->removed_) each(*c);
        }
    }
    --inPhase_;
    settlePhase();
}

template <class F>
void Runtime::touchPhase(double x, double y, F&& each) {
    // Worked out once before the first hook, so a blocker that one hook removes still covers what
    // is below it until this phase ends.
    const int lowest = lowestLayerTouched(x, y);
    phase([&](Control& c) { each(c, c.layer >= lowest && contains(bounds(c), x, y)); });
}

// The layer below which a touch at the point reaches no control: the highest
// layer of a control that holds the screen, or of one there that blocks
// touches below.
int Runtime::lowestLayerTouched(double x, double y) const {
    // Both rules end in one number: with a holder on layer 5 and a blocker on layer 3 under the
    // point, the result stays 5. The control that sets the layer is itself still reached, as
    // touchPhase compares with >=.
    int lowest = heldLayer();
    for (const auto* list : {&persistent_, &controls_})
        for (const auto& c : *list)
            if (!c->removed_ && c->blocksTouchesBelow && c->layer > lowest &&
                contains(bounds(*c), x, y))
                lowest = c->layer;
    return lowest;
}

int Runtime::heldLayer() const {
    // Without a holder the smallest int remains, which lets every layer through.
    int lowest = std::numeric_limits<int>::min();
    for (const auto* list : {&persistent_, &controls_})
        for (const auto& c : *list)
            if (!c->removed_ && c->holdsScreen && c->layer > lowest) lowest = c->layer;
    return lowest;
}

template <class F>
void Runtime::heldPhase(F&& each) {
    const int lowest = heldLayer();
    phase([&](Control& c) {
        if (c.layer >= lowest) each(c);
    });
}

// The controls under the pointer first; the screen-wide hook only when none
// of them took the turn.
void Runtime::wheel(const InputEvent& turn) {
    const View& v = currentView();
    bool taken = false;
    touchPhase(toVirtualX(v, turn.x), toVirtualY(v, turn.y), [&](Control& c, bool over) {
        // A taken turn does not end the walk: each control under the point is offered it, and a
        // single yes keeps the screen-wide hook quiet.
        if (over && c.onWheel(turn.notches)) taken = true;
    });
    if (!taken) heldPhase([&](Control& c) { c.onScreenWheel(turn.notches); });
}

void Runtime::settlePhase() {
    auto gone = [](const std::unique_ptr<Control>& c) { return c->removed_; };
    std::erase_if(controls_, gone);
    std::erase_if(persistent_, gone);
    auto pending = std::move(pending_);
    // A moved-from vector need not be empty, hence the clear. A control created and removed in the
    // same phase is destroyed with `pending`.
    pending_.clear();
    for (auto& [control, persistent] : pending)
        if (!control->removed_)
            (persistent ? persistent_ : controls_).push_back(std::move(control));
}

bool Runtime::standsStill() const {
    // Without a test from the app the answer is no, since the runtime cannot know of timers the
    // app runs itself.
    if (!appStandsStill || !input_.empty() || !pending_.empty() || requested_ >= 0 ||
        tapPending_ != nullptr || tapRelease_)
        return false;
    // A held touch or key is counted frame by frame (a hold pauses).
    if (pointer_.down || std::find(keysDown_.begin(), keysDown_.end(), true) != keysDown_.end())
        return false;
    auto countingDown = [](const std::unique_ptr<Control>& c) {
        for (int left : c->countdowns_)
            if (left > 0) return true;
        return false;
    };
    return std::none_of(controls_.begin(), controls_.end(), countingDown) &&
           std::none_of(persistent_.begin(), persistent_.end(), countingDown) && appStandsStill();
}

void Runtime::frame(Drawing drawing) {
    ++frameNumber_;
    phase([](Control& c) { c.onStartOfFrame(); });

    phase([](Control& c) {
        for (int slot = 0; slot < Control::kCountdownSlots; ++slot) {
            int& left = c.countdowns_[slot];
            // A slot holding 3 goes to 2, then 1, and fires on the third pass.
            if (left > 0 && --left == 0) {
                // Set before the hook runs, so that a new count the hook puts in this slot is not
                // overwritten.
                left = -1;
                c.onCountdown(slot);
            }
        }
    });

    bool pressed = false, released = false, back = false;
    TakenInput taken;
    takeInput(pressed, released, back, taken);
    // A finger carried over from an earlier screen counts again from its next
    // press; its lift only ends it.
    if (pressed) pointerCarriedOver_ = false;
    const bool touching = pointerDown();
    // Read before the mark is cleared below; the other way round, the lift of a touch from an
    // earlier screen would count as a release on this one.
    const bool lifted = released && !pointerCarriedOver_;
    if (released) pointerCarriedOver_ = false;
    // Converted after the input is taken, so a view changed by onDisplayResized already applies to
    // this frame's touches.
    const double px = pointerX(), py = pointerY();
    touchPhase(px, py, [&](Control& c, bool over) {
        if (pressed && over) c.onPressed();
    });
    // A phase of its own after the presses: a control created by a press hook has joined by now
    // and can be held in the same frame.
    touchPhase(px, py, [&](Control& c, bool over) {
        if (touching && over) c.onHeld();
    });
    touchPhase(px, py, [&](Control& c, bool over) {
        if (lifted && over) c.onReleasedOver();
    });
    touchPhase(px, py, [&](Control& c, bool over) {
        // A finger that slides off while down brings onLeft once. A lift over the control brings
        // none, as `now` is still true, but clears wasOver_ for the next touch.
        const bool now = (touching || lifted) && over;
        if (c.wasOver_ && !now) c.onLeft();
        c.wasOver_ = now && touching;
    });
    if (pressed) heldPhase([](Control& c) { c.onScreenPressed(); });
    // Unlike the press, the release goes past the held layer, so a control that heard the press
    // also hears its end when a control that holds the screen has appeared in between.
    if (lifted) phase([](Control& c) { c.onScreenReleased(); });
    for (const InputEvent& w : taken.wheels) wheel(w);
    for (const InputEvent& k : taken.keys) {
        const bool down = k.kind == InputEvent::Kind::KeyDown;
        bool& wasDown = keysDown_[static_cast<std::size_t>(k.key)];
        if (down == wasDown) continue;  // a repeat, or a release never pressed
        wasDown = down;
        phase([&](Control& c) {
            if (reachesKeys(c)) c.onKey(k.key, down);
        });
    }
    // Comes after the changes, so a key counts as held from the frame it went down in. One that
    // goes down and up within these taken keys gets both onKey calls but no onKeyHeld.
    for (int key = 0; key < kKeyCount; ++key)
        if (keysDown_[key])
            phase([&](Control& c) {
                if (reachesKeys(c)) c.onKeyHeld(static_cast<Key>(key));
            });
    if (back) phase([](Control& c) { c.onBackKey(); });
    for (const InputEvent& a : taken.answers)
        phase([&](Control& c) { c.onAnswer(a.questionId, a.yes); });
    for (const InputEvent& m : taken.media) phase([&](Control& c) { c.onMediaCommand(m.media); });

    phase([](Control& c) { c.onFrame(); });
    phase([](Control& c) { c.onEndOfFrame(); });

    if (drawing == Drawing::Draw) {
        renderer_.beginFrame(currentView());
        // The walk uses plain pointers. Raising inPhase_ makes controls created by onDraw wait,
        // and removed ones are freed only by the settlePhase after the last pointer is used; one
        // removed by an earlier onDraw is still drawn this time.
        ++inPhase_;
        for (Control* c : drawOrder()) c->onDraw(renderer_);
        drawFocus();
        --inPhase_;
        settlePhase();
        renderer_.endFrame();
    }

    if (requested_ >= 0 && !ended_) {
        const int next = requested_;
        // Cleared before entering, so a gotoScreen made by the new screen's create or enter
        // survives and is applied after the next frame.
        requested_ = -1;
        enterScreen(next);
    }
}

const std::vector<Control*>& Runtime::drawOrder() {
    drawOrder_.clear();
    // The screen's controls come first here, the reverse of phase. The stable sort keeps that
    // within a layer, so a persistent control is drawn over a screen's control on the same layer.
    for (const auto* list : {&controls_, &persistent_})
        for (const auto& c : *list)
            if (!c->removed_) drawOrder_.push_back(c.get());
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [](const Control* a, const Control* b) { return a->layer < b->layer; });
    return drawOrder_;
}

void Runtime::enterScreen(int index) {
    ++inPhase_;
    // At the start current_ is still −1, and persistent controls that already exist hear a change
    // from −1.
    for (auto& c : persistent_)
        if (!c->removed_) c->onScreenChange(current_, index);
    --inPhase_;
    controls_.clear();
    // Screen controls created by the hooks above would belong to the screen being left, so they go
    // with it. Persistent ones stay for settlePhase to add.
    std::erase_if(pending_, [](const auto& p) { return !p.second; });
    settlePhase();
    current_ = index;
    // This and tapPending_ are plain pointers and may name a control that was just destroyed.
    focused_ = nullptr;
    tapPending_ = nullptr;
    pointerCarriedOver_ = pointer_.down;
    for (auto& c : persistent_) c->wasOver_ = false;
    const ScreenDef& def = screens_[index].def;
    // Runs with inPhase_ back at its earlier value, 0 outside a phase, so new controls join their
    // list at once and enter can find them by name.
    if (def.create) def.create();
    if (def.enter) def.enter();
}

}  // namespace vantora::platform
