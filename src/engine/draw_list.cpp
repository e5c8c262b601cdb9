/*
 * Each draw call becomes a stored command, compared at once with the command at the same position
 * in the last drawn frame. endFrame then either counts the frame as skipped or replays the whole
 * list on the target. The two lists change places only after a real draw, so a run of skipped
 * frames is still compared with what the target last received.
 */
#include "engine/draw_list.hpp"

namespace vantora::platform {

void DrawList::beginFrame(const View& view) {
    view_ = view;
    count_ = 0;
    differs_ = false;
    if (onFrameView) onFrameView(view);
}

void DrawList::record(Command::Kind kind, std::string_view name, int frame, double x, double y,
                      double w, double h, Color color) {
    // The vector only grows. count_ says how much of it this frame uses, and the slots past it
    // hold leftovers of longer frames.
    if (count_ == commands_.size()) commands_.emplace_back();
    Command& c = commands_[count_];
    c.kind = kind;
    c.name.assign(name);
    c.frame = frame;
    c.x = x, c.y = y, c.w = w, c.h = h;
    c.color = color;
    // Compared as it comes, so that the end of the frame has nothing to walk.
    if (!differs_) differs_ = count_ >= drawnCount_ || !(c == drawnCommands_[count_]);
    ++count_;
}

void DrawList::drawPicture(std::string_view picture, int frame, double x, double y) {
    record(Command::Kind::Picture, picture, frame, x, y, 0, 0, {});
}

void DrawList::drawText(Font font, std::string_view text, double x, double y, double wrapWidth) {
    record(Command::Kind::Text, text, static_cast<int>(font), x, y, wrapWidth, 0, {});
}

void DrawList::drawScaledText(Font font, double scale, std::string_view text, double x, double y) {
    record(Command::Kind::ScaledText, text, static_cast<int>(font), x, y, 0, scale, {});
}

void DrawList::fillRect(const Rect& r, Color color) {
    record(Command::Kind::Fill, {}, 0, r.x, r.y, r.w, r.h, color);
}

void DrawList::outlineRect(const Rect& r, Color color) {
    record(Command::Kind::Outline, {}, 0, r.x, r.y, r.w, r.h, color);
}

void DrawList::replay(const Command& c, Renderer& on) {
    switch (c.kind) {
        case Command::Kind::Picture: on.drawPicture(c.name, c.frame, c.x, c.y); break;
        case Command::Kind::Text:
            on.drawText(static_cast<Font>(c.frame), c.name, c.x, c.y, c.w);
            break;
        case Command::Kind::ScaledText:
            on.drawScaledText(static_cast<Font>(c.frame), c.h, c.name, c.x, c.y);
            break;
        case Command::Kind::Fill: on.fillRect({c.x, c.y, c.w, c.h}, c.color); break;
        case Command::Kind::Outline: on.outlineRect({c.x, c.y, c.w, c.h}, c.color); break;
    }
}

// Before the first draw this gives `other` an empty frame with a default view.
void DrawList::replayDrawn(Renderer& other) const {
    other.beginFrame(drawnView_);
    for (std::size_t i = 0; i < drawnCount_; ++i) replay(drawnCommands_[i], other);
    other.endFrame();
}

void DrawList::endFrame() {
    // A frame that merely stops early leaves differs_ false: 4 commands equal to the first 4 of 5
    // drawn ones are told apart by the counts alone.
    if (!invalid_ && !differs_ && count_ == drawnCount_ && view_ == drawnView_) {
        ++skipped_;
        return;
    }
    target_.beginFrame(view_);
    for (std::size_t i = 0; i < count_; ++i) replay(commands_[i], target_);
    target_.endFrame();
    // Both vectors keep their storage. commands_ now holds the older frame, which record
    // overwrites from slot 0 after the next beginFrame.
    std::swap(drawnCommands_, commands_);
    drawnCount_ = count_;
    drawnView_ = view_;
    invalid_ = false;
    ++drawn_;
}

}  // namespace vantora::platform
