// The backend's own dialogs: a yes/no question or a message with one button,
// drawn over the app's frame. ask() and message() return at once; the newest
// open dialog is the one shown and the only one that takes input. Answering a
// question sends an Answer input for its identifier and closes it. While a
// dialog is shown it holds the screen: no press or wheel reaches the app.
// A notice is news that needs no answer and must not stop the user (the
// storage is full, say, in the middle of a round): a banner across the top
// edge of the view, under any dialog, that takes no touch and no key and goes
// by itself.
//
// The overlay knows nothing of any backend: it draws through the Renderer in
// virtual units of the frame's view and takes the runtime's own input events,
// so every backend that draws its own dialogs (the desktop's, the browser's)
// shares it, and it can be driven and checked without a window.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/access.hpp"
#include "platform/input.hpp"
#include "platform/services.hpp"

namespace vantora::platform {

// Keys of the shown dialog: its answers, pressing the focused button, and
// moving the focus to the next or the previous one.
enum class DialogKey { Yes, No, Press, Next, Previous };

class DialogOverlay : public Dialogs {
public:
    using AnswerSink = std::function<void(const InputEvent&)>;

    // Question boxes hold at least this much room for a button, in virtual units.
    static constexpr double kButtonHeight = 110;

    explicit DialogOverlay(Renderer& renderer) : renderer_(renderer) {}

    int ask(std::string_view question) override;
    void message(std::string_view text) override;

    // Shows `text` as the notice from the next frame on, for kNoticeMillis
    // of the frames' time; a newer notice takes the place of the one shown.
    void notice(std::string_view text);
    // Shows `text` once the notices before it have had their time (the same
    // text shown or waiting is not added again); at most kNoticesWaiting
    // wait, and the last of them is then replaced.
    void queueNotice(std::string_view text);
    static constexpr std::size_t kNoticesWaiting = 3;
    // Each frame's time, drawn or not: the shown notice goes when its time
    // has run.
    void tick(double nowMillis);
    static constexpr double kNoticeMillis = 8000;

    // A dialog (not a notice) is open.
    bool showing() const { return !open_.empty(); }
    // Called whenever what the overlay shows changes (a dialog opened or
    // closed). The overlay is drawn over the app's frame by the renderer, so
    // a frame that is otherwise the same must still be drawn again.
    std::function<void()> onChange;
    // Draws the newest dialog (nothing when none is open) in `view`, which
    // also becomes the view that pointer positions are read in.
    void draw(const View& view);

    // A pointer or wheel event in display pixels. Returns true when the
    // overlay took it: while a dialog is shown, every press (inside its box
    // or not) with the moves and the release that follow it, a hover and the
    // wheel; only a touch that went down before the dialog opened is still
    // the app's. A press on a button answers the dialog; one elsewhere does
    // nothing.
    bool takePointer(const InputEvent& event, const AnswerSink& answer);
    // A key going down; none for a key that means nothing to a dialog.
    // While a dialog is shown every key is its own, so that none reaches
    // the app under it: returns true then, false while none is shown. The
    // focus starts on Yes (OK); the ring shows on it while the keyboard was
    // the last thing used (a key since the last press of the pointer).
    bool takeKey(std::optional<DialogKey> key, const AnswerSink& answer);
    // The focused button: 0 Yes (or OK), 1 No.
    int focusedButton() const { return focused_; }

    // The shown dialog as assistive technology is told it, in window
    // pixels: its text, then its buttons; empty when none is shown.
    std::vector<AccessItem> accessList() const;
    // Entry `index` of accessList: a button is pressed (answering the
    // dialog) or focused; the text does nothing.
    void pressAccess(int index, const AnswerSink& answer);
    void focusAccess(int index);

    struct Layout {
        Rect box;
        Rect text;
        Rect yes;  // the OK button of a message
        Rect no;   // empty for a message
    };
    // Where the shown dialog stands, in virtual units; nothing when none is open.
    std::optional<Layout> layout() const;
    struct NoticeLayout {
        Rect banner;
        Rect text;
    };
    // Where the notice stands, in virtual units; nothing when none is shown.
    std::optional<NoticeLayout> noticeLayout() const;

private:
    struct Open {
        int id = 0;  // 0 for a message
        std::string text;
    };
    enum class PointerOwner { None, Overlay, App };

    void close(bool yes, const AnswerSink& answer);
    int buttonCount() const;
    void moveFocus(int by);
    void useKeyboard(bool used);
    void changed();
    void drawButton(const Rect& rect, std::string_view label);
    void drawNotice();

    Renderer& renderer_;
    std::vector<Open> open_;
    std::optional<std::string> notice_;
    std::vector<std::string> waiting_;   // notices to come, in order
    std::optional<double> noticeSince_;  // the time of the first frame that showed it
    int lastId_ = 0;
    View view_;
    PointerOwner pointerOwner_ = PointerOwner::None;
    int focused_ = 0;
    bool keyboard_ = false;  // the keyboard was used last
};

}  // namespace vantora::platform
