// A renderer in front of the real one that draws a frame only when it
// differs from the last one drawn. A screen where nothing changes (a paused
// workout, the settings) still runs all its per-frame work, but its frames
// cost no drawing and no present. Measuring goes straight through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services.hpp"

namespace vantora::platform {

class DrawList : public Renderer {
public:
    explicit DrawList(Renderer& target) : target_(target) {}

    void beginFrame(const View& view) override;
    void drawPicture(std::string_view picture, int frame, double x, double y) override;
    void drawText(Font font, std::string_view text, double x, double y, double wrapWidth) override;
    Size measureText(Font font, std::string_view text, double wrapWidth) override {
        return target_.measureText(font, text, wrapWidth);
    }
    void drawScaledText(Font font, double scale, std::string_view text, double x,
                        double y) override;
    Size measureScaledText(Font font, double scale, std::string_view text) override {
        return target_.measureScaledText(font, scale, text);
    }
    double lineHeight(Font font) override { return target_.lineHeight(font); }
    void fillRect(const Rect& rect, Color color) override;
    void outlineRect(const Rect& rect, Color color) override;
    Size pictureSize(std::string_view picture) override { return target_.pictureSize(picture); }
    void endFrame() override;

    // The next frame is drawn whatever it holds (the window was exposed or
    // resized, or something drawn over the app changed).
    void invalidate() { invalid_ = true; }

    // A target that measures text in the scale of its view hears of every
    // frame's view here, also of a frame that is not drawn: the app measures
    // while it draws, before anyone knows whether the frame will be drawn.
    std::function<void(const View&)> onFrameView;

    // The last frame drawn, drawn again on `other` (to see what it held).
    void replayDrawn(Renderer& other) const;

    std::uint64_t framesDrawn() const { return drawn_; }
    std::uint64_t framesSkipped() const { return skipped_; }

private:
    struct Command {
        enum class Kind { Picture, Text, ScaledText, Fill, Outline } kind = Kind::Fill;
        int frame = 0;                      // picture frame, or the font
        double x = 0, y = 0, w = 0, h = 0;  // w: the wrap width of a text; h: its scale
        Color color;
        std::string name;  // picture or text; last, so that == compares it last
        bool operator==(const Command&) const = default;
    };
    // The next command of this frame. Commands are reused from frame to
    // frame, so that their text keeps its storage and a frame allocates
    // nothing once the screen has settled.
    void record(Command::Kind kind, std::string_view name, int frame, double x, double y, double w,
                double h, Color color);
    static void replay(const Command& c, Renderer& on);

    Renderer& target_;
    View view_;
    View drawnView_;
    std::vector<Command> commands_;  // this frame's, the first `count_` of them
    std::size_t count_ = 0;
    std::vector<Command> drawnCommands_;  // the last drawn frame's
    std::size_t drawnCount_ = 0;
    bool differs_ = false;  // a command of this frame differs from the drawn one
    bool invalid_ = true;
    std::uint64_t drawn_ = 0;
    std::uint64_t skipped_ = 0;
};

}  // namespace vantora::platform
