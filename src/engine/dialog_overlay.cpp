/*
 * Keeps a stack of dialogs, of which the last is shown, and beside it one notice with a short
 * queue behind it. Drawing, hit tests and the accessibility list all take their rectangles from
 * the same layout, computed from the view of the last draw, so a draw has to come before pointer
 * positions mean anything. Pointer, key and assistive input all end in one closing step, which
 * reveals the dialog beneath and then sends the answer. Changes to what is shown are signalled
 * through one callback.
 */
#include "engine/dialog_overlay.hpp"

#include <algorithm>

#include "engine/focus_ring.hpp"

namespace vantora::platform {
namespace {

constexpr Font kTextFont = Font::Medium;
constexpr double kMargin = 40;
constexpr double kPadding = 32;
constexpr double kMaxBoxWidth = 640;

// Opaque: nothing of the frame under a dialog shows through it. The rest of
// the view is dimmed, which says that it waits for the answer.
constexpr Color kShadeColor{0, 0, 0, 140};
constexpr Color kBoxColor{28, 28, 36, 255};
constexpr Color kFrameColor{200, 200, 210, 255};
constexpr Color kButtonColor{64, 64, 80, 255};

// The notice: the small font, so that the longest of the backends' notices
// (four lines) keeps the banner within the top 200 units of the view, clear
// of the round timer under it.
constexpr Font kNoticeFont = Font::Small;
constexpr double kNoticePadding = 20;
constexpr Color kNoticeColor{72, 56, 16, 255};
constexpr Color kNoticeEdgeColor{230, 190, 90, 255};

}  // namespace

int DialogOverlay::ask(std::string_view question) {
    // Identifiers start at 1, because 0 marks a message, which has one button and sends no answer.
    open_.push_back({++lastId_, std::string(question)});
    focused_ = 0;
    changed();
    return lastId_;
}

void DialogOverlay::message(std::string_view text) {
    open_.push_back({0, std::string(text)});
    focused_ = 0;
    changed();
}

void DialogOverlay::notice(std::string_view text) {
    notice_ = std::string(text);
    // The time starts afresh at the next tick, even if the notice replaces one that was half over.
    // Waiting notices stay in the queue.
    noticeSince_.reset();
    changed();
}

void DialogOverlay::queueNotice(std::string_view text) {
    if (!notice_) {
        notice(text);
        return;
    }
    if (*notice_ == text || std::find(waiting_.begin(), waiting_.end(), text) != waiting_.end())
        return;
    // With A shown and B, C, D waiting, a new E leaves B, C, E: the oldest news keeps its turn.
    if (waiting_.size() == kNoticesWaiting) waiting_.pop_back();
    waiting_.emplace_back(text);
}

void DialogOverlay::tick(double nowMillis) {
    if (!notice_) return;
    if (!noticeSince_) {
        // The first tick only notes the time. A notice first ticked at 1000 ms goes at the first
        // tick at or after 9000 ms.
        noticeSince_ = nowMillis;
    } else if (nowMillis - *noticeSince_ >= kNoticeMillis) {
        notice_.reset();
        // The next notice gets its full time, counted from the tick after this one.
        noticeSince_.reset();
        if (!waiting_.empty()) {
            notice_ = waiting_.front();
            waiting_.erase(waiting_.begin());
        }
        changed();
    }
}

void DialogOverlay::changed() {
    if (onChange) onChange();
}

std::optional<DialogOverlay::Layout> DialogOverlay::layout() const {
    if (open_.empty()) return std::nullopt;
    const Rect& area = view_.area;
    Layout layout;
    // A view 720 wide gives 720 − 80 = 640, the widest box; one 400 wide gives 320. The outer
    // limit keeps a tiny view from giving a negative width.
    layout.box.w = std::min(kMaxBoxWidth, std::max(area.w - 2 * kMargin, 0.0));
    Size text = renderer_.measureText(kTextFont, open_.back().text, layout.box.w - 2 * kPadding);
    // Text 50 high gives 32 + 50 + 32 + 110 + 32 = 256, so the box grows with its wrapped text.
    layout.box.h = kPadding + text.h + kPadding + kButtonHeight + kPadding;
    layout.box.x = area.x + (area.w - layout.box.w) / 2;
    layout.box.y = area.y + (area.h - layout.box.h) / 2;
    layout.text = {layout.box.x + kPadding, layout.box.y + kPadding, layout.box.w - 2 * kPadding,
                   text.h};
    double buttonY = layout.text.y + text.h + kPadding;
    if (open_.back().id == 0) {
        layout.yes = {layout.text.x, buttonY, layout.text.w, kButtonHeight};
    } else {
        // In a box 640 wide the text has 576, so each button gets (576 − 32) / 2 = 272 and the
        // second ends flush with the text.
        double buttonW = (layout.text.w - kPadding) / 2;
        layout.yes = {layout.text.x, buttonY, buttonW, kButtonHeight};
        layout.no = {layout.text.x + buttonW + kPadding, buttonY, buttonW, kButtonHeight};
    }
    return layout;
}

std::optional<DialogOverlay::NoticeLayout> DialogOverlay::noticeLayout() const {
    if (!notice_) return std::nullopt;
    const Rect& area = view_.area;
    // The text column is capped at the virtual width and centred, while the banner spans the whole
    // view.
    const double width = std::max(std::min(area.w, kVirtualWidth) - 2 * kNoticePadding, 0.0);
    const Size text = renderer_.measureText(kNoticeFont, *notice_, width);
    NoticeLayout layout;
    layout.banner = {area.x, area.y, area.w, kNoticePadding + text.h + kNoticePadding};
    layout.text = {area.x + (area.w - width) / 2, area.y + kNoticePadding, width, text.h};
    return layout;
}

void DialogOverlay::drawNotice() {
    std::optional<NoticeLayout> at = noticeLayout();
    if (!at) return;
    renderer_.fillRect(at->banner, kNoticeColor);
    const Rect& b = at->banner;
    renderer_.fillRect({b.x, b.y + b.h - 2, b.w, 2}, kNoticeEdgeColor);
    renderer_.drawText(kNoticeFont, *notice_, at->text.x, at->text.y, at->text.w);
}

void DialogOverlay::draw(const View& view) {
    // Stored before anything is laid out, since both layouts read it, as do later pointer events
    // and the accessibility list.
    view_ = view;
    // Drawn first, so that the shade and the box of a dialog lie over it.
    drawNotice();
    std::optional<Layout> at = layout();
    if (!at) return;
    renderer_.fillRect(view.area, kShadeColor);
    renderer_.fillRect(at->box, kBoxColor);
    renderer_.outlineRect(at->box, kFrameColor);
    renderer_.drawText(kTextFont, open_.back().text, at->text.x, at->text.y, at->text.w);
    bool question = open_.back().id != 0;
    drawButton(at->yes, question ? "Yes" : "OK");
    if (question) drawButton(at->no, "No");
    if (keyboard_) drawFocusRing(renderer_, focused_ == 0 ? at->yes : at->no);
}

void DialogOverlay::drawButton(const Rect& rect, std::string_view label) {
    renderer_.fillRect(rect, kButtonColor);
    renderer_.outlineRect(rect, kFrameColor);
    // Measured without a wrap width, as a label is one short line, then centred on both axes.
    Size size = renderer_.measureText(kTextFont, label);
    renderer_.drawText(kTextFont, label, rect.x + (rect.w - size.w) / 2,
                       rect.y + (rect.h - size.h) / 2);
}

// While a dialog is shown it holds the screen: every touch that goes down,
// inside its box or not, is its own (outside the box it does nothing, as an
// alert on a phone), and so are a hover and the wheel. A touch that went
// down before the dialog opened stays the app's until it is lifted.
bool DialogOverlay::takePointer(const InputEvent& event, const AnswerSink& answer) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown: {
            useKeyboard(false);
            // The owner is settled before a button can close the dialog. The release of the press
            // that answered is therefore still the overlay's and does not reach the app beneath.
            pointerOwner_ = showing() ? PointerOwner::Overlay : PointerOwner::App;
            if (!showing()) return false;
            const Layout at = *layout();
            const double x = toVirtualX(view_, event.x), y = toVirtualY(view_, event.y);
            if (contains(at.yes, x, y))
                close(true, answer);
            else if (contains(at.no, x, y))
                close(false, answer);
            return true;
        }
        case InputEvent::Kind::PointerMove:
            // Between press and release the moves follow the owner of the press, even if a dialog
            // opens or closes meanwhile.
            if (pointerOwner_ != PointerOwner::None) return pointerOwner_ == PointerOwner::Overlay;
            return showing();
        case InputEvent::Kind::PointerUp: {
            // A release belongs to whoever had the press; one without a
            // press (the button went down outside the window) to the dialog
            // while one is shown.
            const bool taken = pointerOwner_ == PointerOwner::None
                                   ? showing()
                                   : pointerOwner_ == PointerOwner::Overlay;
            pointerOwner_ = PointerOwner::None;
            return taken;
        }
        case InputEvent::Kind::Wheel: return showing();
        default: return false;
    }
}

bool DialogOverlay::takeKey(std::optional<DialogKey> key, const AnswerSink& answer) {
    // Noted even with no dialog open, so that one opened after a key press shows its focus ring at
    // once.
    useKeyboard(true);
    if (open_.empty()) return false;
    // A key without a meaning here is still taken, so that it does not act on the app under the
    // dialog.
    if (!key) return true;
    switch (*key) {
        case DialogKey::Yes: close(true, answer); break;
        case DialogKey::No: close(false, answer); break;
        case DialogKey::Press: close(focused_ == 0, answer); break;
        case DialogKey::Next: moveFocus(1); break;
        case DialogKey::Previous: moveFocus(-1); break;
    }
    return true;
}

int DialogOverlay::buttonCount() const { return open_.empty() ? 0 : open_.back().id == 0 ? 1 : 2; }

void DialogOverlay::moveFocus(int by) {
    const int n = buttonCount();
    if (n == 0) return;
    // The remainder of a negative number is negative in C++, hence the added n: from 0 back by one
    // with two buttons, (−1 + 2) % 2 = 1. With one button the result stays 0.
    focused_ = ((focused_ + by) % n + n) % n;
    changed();
}

void DialogOverlay::useKeyboard(bool used) {
    if (keyboard_ == used) return;
    keyboard_ = used;
    // The ring is drawn only with a dialog, so without one there is nothing to draw again.
    if (!open_.empty()) changed();
}

namespace {

AccessItem buttonItem(const View& v, const Rect& r, std::string name, Answer answer, bool focused) {
    Access a;
    a.role = Role::Button;
    a.name = std::move(name);
    a.answer = answer;
    return {std::move(a), toWindow(v, r), focused};
}

}  // namespace

// The order is a contract with the two functions below: entry 0 is the text, 1 is Yes or OK, 2 is
// No. Focus is reported whether or not the ring is visible.
std::vector<AccessItem> DialogOverlay::accessList() const {
    std::optional<Layout> at = layout();
    if (!at) return {};
    std::vector<AccessItem> items;
    Access text;
    text.role = Role::Text;
    text.name = open_.back().text;
    items.push_back({std::move(text), toWindow(view_, at->text), false});
    const bool question = open_.back().id != 0;
    items.push_back(
        buttonItem(view_, at->yes, question ? "Yes" : "OK", Answer::Yes, focused_ == 0));
    if (question) items.push_back(buttonItem(view_, at->no, "No", Answer::No, focused_ == 1));
    return items;
}

void DialogOverlay::pressAccess(int index, const AnswerSink& answer) {
    // Turns away the text, a No that a message does not have, and every index when no dialog is
    // open, which the closing step could not handle.
    if (index < 1 || index > buttonCount()) return;
    close(index == 1, answer);
}

void DialogOverlay::focusAccess(int index) {
    // Focus already there signals no change, which spares a needless redraw.
    if (index < 1 || index > buttonCount() || focused_ == index - 1) return;
    focused_ = index - 1;
    changed();
}

// Needs an open dialog; each caller checks for one first.
void DialogOverlay::close(bool yes, const AnswerSink& answer) {
    // Copied, because the identifier is still needed after the entry is popped.
    Open closing = open_.back();
    open_.pop_back();
    // The dialog revealed beneath starts on its first button, whatever was focused on this one.
    focused_ = 0;
    changed();
    if (closing.id == 0) return;
    InputEvent event;
    event.kind = InputEvent::Kind::Answer;
    event.questionId = closing.id;
    event.yes = yes;
    // Sent last, when the stack and the focus are settled, so a receiver that asks a new question
    // at once does not have it closed or its focus reset here.
    answer(event);
}

}  // namespace vantora::platform
