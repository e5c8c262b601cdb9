/*
 * Records a frame's drawing calls and passes them to the target renderer only when something
 * changed. beginFrame() empties the list, the draw calls append to it, and endFrame() compares it
 * and the view with what was last drawn. If they are equal the frame is skipped; otherwise the
 * commands are replayed in order and become the new reference.
 */
#include "platform/draw_list.hpp"

namespace vantora::platform {

namespace {

bool sameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameView(const View& a, const View& b) {
    return sameRect(a.area, b.area) && sameRect(a.port, b.port);
}

}  // namespace

// Compares exactly, doubles included. A field added to Command must be added here, or a change in
// it alone would pass as an unchanged frame.
bool DrawList::Command::operator==(const Command& o) const {
    return kind == o.kind && name == o.name && frame == o.frame && x == o.x && y == o.y &&
           w == o.w && h == o.h && color.r == o.color.r && color.g == o.color.g &&
           color.b == o.color.b && color.a == o.color.a;
}

void DrawList::beginFrame(const View& view) {
    view_ = view;
    commands_.clear();
}

void DrawList::drawPicture(std::string_view picture, int frame, double x, double y) {
    commands_.push_back({Command::Kind::Picture, std::string(picture), frame, x, y, 0, 0, {}});
}

void DrawList::drawText(Font font, std::string_view text, double x, double y,
                        double wrapWidth) {
    // Text reuses two fields, the font in frame and the wrap width in w, and replay() must read
    // them back the same way.
    commands_.push_back(
        {Command::Kind::Text, std::string(text), static_cast<int>(font), x, y, wrapWidth, 0, {}});
}

void DrawList::fillRect(const Rect& r, Color color) {
    commands_.push_back({Command::Kind::Fill, {}, 0, r.x, r.y, r.w, r.h, color});
}

void DrawList::outlineRect(const Rect& r, Color color) {
    commands_.push_back({Command::Kind::Outline, {}, 0, r.x, r.y, r.w, r.h, color});
}

void DrawList::replay(const Command& c) {
    switch (c.kind) {
        case Command::Kind::Picture: target_.drawPicture(c.name, c.frame, c.x, c.y); break;
        case Command::Kind::Text:
            target_.drawText(static_cast<Font>(c.frame), c.name, c.x, c.y, c.w);
            break;
        case Command::Kind::Fill: target_.fillRect({c.x, c.y, c.w, c.h}, c.color); break;
        case Command::Kind::Outline: target_.outlineRect({c.x, c.y, c.w, c.h}, c.color); break;
    }
}

void DrawList::endFrame() {
    if (!invalid_ && sameView(view_, drawnView_) && commands_ == drawnCommands_) {
        ++skipped_;
        return;
    }
    target_.beginFrame(view_);
    for (const Command& c : commands_) replay(c);
    target_.endFrame();
    // Swapping keeps the storage of both vectors for later frames; beginFrame() clears the old
    // list left in commands_.
    std::swap(drawnCommands_, commands_);
    drawnView_ = view_;
    invalid_ = false;
    ++drawn_;
}

}  // namespace vantora::platform
