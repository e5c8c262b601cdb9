// A control of a screen: where it stands, the picture it shows, its
// countdowns, and the hooks the frame loop calls. Every hook does nothing
// unless the control overrides it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/access.hpp"
#include "platform/input.hpp"
#include "platform/services.hpp"

namespace vantora::platform {

class Control {
public:
    explicit Control(std::string name) : name_(std::move(name)) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }

    // Top-left corner of the picture, in virtual units.
    double x = 0;
    double y = 0;
    // The picture and its frame (the control's look); empty for none.
    std::string picture;
    int frame = 0;
    // Controls of a higher layer are drawn over those of a lower one.
    int layer = 0;
    // A size that replaces the picture's, for hit tests and text placement.
    std::optional<Size> sizeOverride;
    // A touch inside the area of a control that blocks touches below reaches
    // only the controls of its layer or above, as a dialog's box keeps its
    // touches from the screen beneath. Touches going down or up anywhere
    // (onScreenPressed, onScreenReleased) are not held back.
    bool blocksTouchesBelow = false;
    // A control that holds the screen (the shade under a question) keeps
    // every touch and every turn of the wheel, wherever they are, from the
    // controls of lower layers while it is there: they are neither pressed
    // nor held nor released over, are left by a touch that was on them, and
    // hear no press or wheel anywhere. The lift of a touch anywhere still
    // reaches every control, so that what a touch began before the question
    // ends.
    bool holdsScreen = false;
    // A question's box holds the keys: while one lives, only the controls of
    // its layer take the keyboard's focus and hear keys, and only they are
    // mirrored for assistive technology, so nothing under the question is
    // reached by a key.
    bool holdsKeys = false;

    // Countdowns of N frames: each running slot counts down once per frame
    // and calls onCountdown(slot) in the frame in which it reaches 0.
    static constexpr int kCountdownSlots = 4;
    void startCountdown(int slot, int frames) { countdowns_.at(slot) = frames; }

    // The phases of a frame, in their order.
    virtual void onStartOfFrame() {}
    virtual void onCountdown(int /*slot*/) {}
    virtual void onPressed() {}         // a touch went down on it this frame
    virtual void onHeld() {}            // a touch is down and over it
    virtual void onReleasedOver() {}    // a touch was lifted over it this frame
    virtual void onLeft() {}            // the touch was over it and is not now
    virtual void onScreenPressed() {}   // a touch went down anywhere
    virtual void onScreenReleased() {}  // a touch was lifted anywhere
    // The wheel turned with the pointer over it; true when the control took
    // the turn (a digit wheel), which then scrolls nothing else.
    virtual bool onWheel(double /*notches*/) { return false; }
    // The wheel turned and no control under the pointer took it.
    virtual void onScreenWheel(double /*notches*/) {}
    virtual void onBackKey() {}
    virtual void onKey(Key /*key*/, bool /*down*/) {}
    virtual void onKeyHeld(Key /*key*/) {}  // every frame a key is down, after onKey
    // A spin button set to `value` by a key (Up, Down, Page Up, Page Down,
    // Home, End, +, −, a digit) or by assistive technology; the control keeps
    // it within its range.
    virtual void onSetValue(double /*value*/) {}
    virtual void onAnswer(int /*questionId*/, bool /*yes*/) {}
    // An outside media control's command (after the answers).
    virtual void onMediaCommand(MediaCommand /*command*/) {}
    virtual void onFrame() {}
    virtual void onEndOfFrame() {}
    // Draws the picture in its look; controls that show more override it.
    virtual void onDraw(Renderer& renderer) {
        if (!picture.empty()) renderer.drawPicture(picture, frame, x, y);
    }
    // What the control is to the keyboard and to a screen reader. One with no
    // role is neither focused nor mirrored. Enter or Space on a focused
    // control does what a finger does on its centre: it goes down with the
    // key and is lifted with it.
    virtual Access access() const { return {}; }
    // For controls that live across screens: the screen `ended` has just
    // ended (−1 when none had begun) and `next` is about to begin, by index.
    virtual void onScreenChange(int /*ended*/, int /*next*/) {}

private:
    friend class Runtime;
    std::string name_;
    std::array<int, kCountdownSlots> countdowns_{-1, -1, -1, -1};
    bool removed_ = false;
    bool wasOver_ = false;
};

}  // namespace vantora::platform
