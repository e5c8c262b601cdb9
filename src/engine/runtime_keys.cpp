// The runtime's keyboard: the focus and its order, the keys that move it,
// press the focused control or step it, the questions' answers, the ring,
// and what assistive technology is told of the screen.
#include <algorithm>
#include <utility>

#include "engine/focus_ring.hpp"
#include "engine/runtime.hpp"

namespace vantora::platform {

namespace {

constexpr int kPageSteps = 10;

double centreX(const Rect& r) { return r.x + r.w / 2; }
double centreY(const Rect& r) { return r.y + r.h / 2; }

std::size_t indexOf(Key key) { return static_cast<std::size_t>(key); }

}  // namespace

bool Runtime::isLive(const Control* control) const {
    if (control == nullptr) return false;
    for (const auto* list : {&persistent_, &controls_})
        for (const auto& c : *list)
            if (c.get() == control) return !c->removed_;
    return false;
}

// The layer of the highest question's box; none while no box holds keys.
std::optional<int> Runtime::keyLayer() const {
    std::optional<int> layer;
    for (const auto* list : {&persistent_, &controls_})
        for (const auto& c : *list)
            if (!c->removed_ && c->holdsKeys && (!layer || c->layer > *layer)) layer = c->layer;
    return layer;
}

bool Runtime::reachesKeys(const Control& control) const {
    const std::optional<int> layer = keyLayer();
    return !layer || control.layer == *layer;
}

// The controls keys reach with a role (only those that take the focus when
// `focusableOnly`), in reading order.
std::vector<FocusEntry> Runtime::entries(bool focusableOnly) {
    const std::optional<int> layer = keyLayer();
    std::vector<FocusEntry> list;
    for (const auto* controls : {&persistent_, &controls_})
        for (const auto& c : *controls) {
            if (c->removed_ || (layer && c->layer != *layer)) continue;
            Access a = c->access();
            if (a.role == Role::None || (focusableOnly && !focusable(a))) continue;
            list.push_back({c.get(), bounds(*c), std::move(a), c->layer});
        }
    sortReadingOrder(list);
    return list;
}

int Runtime::focusIndex(const std::vector<FocusEntry>& list) const {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].control == focused_) return static_cast<int>(i);
    return -1;
}

// The focus is lost with its control, when it is disabled, or under a
// question's box.
Control* Runtime::focused() {
    if (focused_ != nullptr &&
        !(isLive(focused_) && reachesKeys(*focused_) && focusable(focused_->access())))
        focused_ = nullptr;
    return focused_;
}

void Runtime::focus(Control* control) { focused_ = control; }

void Runtime::activate(Control& control) {
    focused_ = &control;
    tapPending_ = &control;
}

Control* Runtime::answerControl(Answer answer) {
    for (const FocusEntry& e : entries(true))
        if (e.access.answer == answer) return e.control;
    return nullptr;
}

// The control a key goes down on: Enter and Space press the focused one,
// Enter with nothing focused a question's yes, Y and N its answers.
Control* Runtime::pressTarget(const InputEvent& key) {
    switch (key.key) {
        case Key::Space: return focused();
        case Key::Enter:
            if (Control* f = focused()) return f;
            return answerControl(Answer::Yes);
        case Key::Y: return answerControl(Answer::Yes);
        case Key::N: return answerControl(Answer::No);
        default: return nullptr;
    }
}

bool Runtime::movesPointer(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    if (e.kind == Kind::PointerDown || e.kind == Kind::PointerUp) return true;
    if (e.kind == Kind::KeyUp) return keyPress_ && keyPress_->key == e.key;
    if (e.kind != Kind::KeyDown || keysDown_[indexOf(e.key)] || keysTaken_[indexOf(e.key)])
        return false;
    return !pointer_.down && pressTarget(e) != nullptr;
}

void Runtime::pressAt(const Control& control, bool& pressed) {
    const Rect b = bounds(control);
    const View& v = currentView();
    pointer_ = {true, toWindowX(v, centreX(b)), toWindowY(v, centreY(b))};
    pressed = true;
}

// A tap asked for between frames goes down now and is lifted a frame later.
void Runtime::takeTap(bool& pressed, bool& released) {
    if (tapRelease_) {
        tapRelease_ = false;
        pointer_ = {false, tapX_, tapY_};
        released = true;
        return;
    }
    Control* tap = std::exchange(tapPending_, nullptr);
    if (!isLive(tap) || pointer_.down) return;
    pressAt(*tap, pressed);
    tapX_ = pointer_.x;
    tapY_ = pointer_.y;
    tapRelease_ = true;
}

void Runtime::takeKey(const InputEvent& e, bool& pressed, bool& released,
                      std::vector<InputEvent>& keys) {
    const std::size_t k = indexOf(e.key);
    if (e.kind == InputEvent::Kind::KeyUp) {
        if (keyPress_ && keyPress_->key == e.key) {
            pointer_ = {false, keyPress_->x, keyPress_->y};
            released = true;
            keyPress_.reset();
        } else if (keysTaken_[k]) {
            keysTaken_[k] = false;
        } else {
            keys.push_back(e);
        }
        return;
    }
    if (keysDown_[k] || keysTaken_[k] || (keyPress_ && keyPress_->key == e.key))
        return;  // a repeat
    if (Control* target = pressTarget(e)) {
        // Not while a finger or another key holds the pointer.
        if (pointer_.down) {
            keysTaken_[k] = true;
            return;
        }
        pressAt(*target, pressed);
        keyPress_ = KeyPress{e.key, pointer_.x, pointer_.y};
        return;
    }
    if (moveFocus(e)) {
        keysTaken_[k] = true;
        return;
    }
    keys.push_back(e);
}

// Tab, the arrows and the keys that step a spin button or move through a
// list. False when the key was not for the focus: it goes to the controls
// (an arrow with no neighbour that way scrolls a list, Space starts).
bool Runtime::moveFocus(const InputEvent& e) {
    std::vector<FocusEntry> list = entries(true);
    const int at = focusIndex(list);
    const int n = static_cast<int>(list.size());
    switch (e.key) {
        case Key::Tab:
            if (n == 0) return true;
            if (at < 0)
                focused_ = list[e.shift ? n - 1 : 0].control;
            else
                focused_ = list[((e.shift ? at - 1 : at + 1) + n) % n].control;
            return true;
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
            if (at < 0) {
                if (n > 0) focused_ = list[0].control;
                return n > 0;
            }
            return arrow(list, at, e.key);
        default: return at >= 0 && stepTo(list, at, e.key);
    }
}

bool Runtime::arrow(std::vector<FocusEntry>& list, int at, Key key) {
    const FocusEntry& here = list[static_cast<std::size_t>(at)];
    if (here.access.ownsSideArrows && (key == Key::Left || key == Key::Right)) return false;
    if (here.access.role == Role::SpinButton && (key == Key::Up || key == Key::Down)) {
        setValue(*here.control, here.access.value + (key == Key::Up ? 1 : -1) * here.access.step);
        return true;
    }
    if (here.access.role == Role::Option && (key == Key::Up || key == Key::Down)) {
        // Through the list, row by row; past its ends to what stands there.
        const int by = key == Key::Up ? -1 : 1;
        for (int i = at + by; i >= 0 && i < static_cast<int>(list.size()); i += by)
            if (list[static_cast<std::size_t>(i)].access.role == Role::Option) {
                focused_ = list[static_cast<std::size_t>(i)].control;
                return true;
            }
    }
    const Direction d = key == Key::Up     ? Direction::Up
                        : key == Key::Down ? Direction::Down
                        : key == Key::Left ? Direction::Left
                                           : Direction::Right;
    const int next = neighbourOf(list, at, d);
    if (next < 0) return false;
    focused_ = list[static_cast<std::size_t>(next)].control;
    return true;
}

// Page Up, Page Down, Home, End, + and − and the digits on a spin button;
// the first four also through the rows of a list.
bool Runtime::stepTo(std::vector<FocusEntry>& list, int at, Key key) {
    const Access& a = list[static_cast<std::size_t>(at)].access;
    Control& here = *list[static_cast<std::size_t>(at)].control;
    if (a.role == Role::SpinButton) {
        const int digit = digitOf(key);
        if (digit >= 0 && a.step == 1 && a.max <= 9)
            setValue(here, digit);
        else if (key == Key::PageUp)
            setValue(here, a.value + kPageSteps * a.step);
        else if (key == Key::PageDown)
            setValue(here, a.value - kPageSteps * a.step);
        else if (key == Key::Plus)
            setValue(here, a.value + a.step);
        else if (key == Key::Minus)
            setValue(here, a.value - a.step);
        else if (key == Key::Home)
            setValue(here, a.min);
        else if (key == Key::End)
            setValue(here, a.max);
        else
            return false;
        return true;
    }
    if (a.role != Role::Option) return false;
    std::vector<Control*> rows;
    int row = 0;
    for (const FocusEntry& e : list) {
        if (e.control == &here) row = static_cast<int>(rows.size());
        if (e.access.role == Role::Option) rows.push_back(e.control);
    }
    const int last = static_cast<int>(rows.size()) - 1;
    if (key == Key::PageUp)
        row = std::max(0, row - kPageSteps);
    else if (key == Key::PageDown)
        row = std::min(last, row + kPageSteps);
    else if (key == Key::Home)
        row = 0;
    else if (key == Key::End)
        row = last;
    else
        return false;
    focused_ = rows[static_cast<std::size_t>(row)];
    return true;
}

void Runtime::setValue(Control& control, double value) {
    ++inPhase_;
    control.onSetValue(value);
    --inPhase_;
    settlePhase();
}

void Runtime::drawFocus() {
    if (Control* f = focused()) drawFocusRing(renderer_, bounds(*f));
}

std::vector<AccessItem> Runtime::accessList() {
    std::vector<AccessItem> items;
    published_.clear();
    Control* f = focused();
    const View& v = currentView();
    for (FocusEntry& e : entries(false)) {
        published_.push_back(e.control);
        items.push_back({std::move(e.access), toWindow(v, e.bounds), e.control == f});
    }
    return items;
}

Control* Runtime::accessControl(int index) const {
    if (index < 0 || index >= static_cast<int>(published_.size())) return nullptr;
    Control* c = published_[static_cast<std::size_t>(index)];
    return isLive(c) ? c : nullptr;
}

void Runtime::announce(std::string_view words) {
    if (onAnnounce) onAnnounce(words);
}

}  // namespace vantora::platform
