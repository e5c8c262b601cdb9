// Drawing on the page's canvas (Canvas 2D), and the display it fills. The
// canvas fills the window at the device's pixel ratio, so one canvas pixel
// is one pixel of the screen; draw calls come in virtual units and are
// mapped through the frame's view onto those pixels. Text is drawn by the
// browser in the app's fonts at the pixel size of the view's scale, pictures
// are the SVG files drawn by the browser at the size they land on: both stay
// sharp at any size. Pictures and fonts arrive while the app runs: a picture
// not loaded yet draws nothing, a text is measured and drawn in the
// browser's stand-in font until the app's font is here (takeArrivals()
// tells when a frame must be drawn again, and forgets what was measured).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/services.hpp"

namespace vantora::platform {

class DialogOverlay;
class Log;

class WebCanvas : public Renderer, public Display {
public:
    explicit WebCanvas(Log& log);

    void beginFrame(const View& view) override;
    // The view text is measured in, without starting a frame (a frame the
    // draw list does not draw is still measured in its own view).
    void setView(const View& view) { view_ = view; }
    void drawPicture(std::string_view picture, int frame, double x, double y) override;
    void drawText(Font font, std::string_view text, double x, double y,
                  double wrapWidth = 0) override;
    Size measureText(Font font, std::string_view text, double wrapWidth = 0) override;
    void drawScaledText(Font font, double scale, std::string_view text, double x,
                        double y) override;
    Size measureScaledText(Font font, double scale, std::string_view text) override;
    double lineHeight(Font font) override;
    void fillRect(const Rect& rect, Color color) override;
    void outlineRect(const Rect& rect, Color color) override;
    Size pictureSize(std::string_view picture) override;
    // Draws the dialog overlay over the frame.
    void endFrame() override;

    Size sizePixels() override { return size_; }
    // Fits the canvas to the window again; true when its size changed.
    bool fitToWindow();
    void setOverlay(DialogOverlay* overlay) { overlay_ = overlay; }
    // Whether the frames to come reach the canvas; a frame that is not drawn
    // (a hidden page) is still measured in its view.
    void setDrawing(bool drawing) { drawing_ = drawing; }
    // True when a font, or a picture that a frame was drawn without, has
    // arrived since the last call: what was measured is measured again, and
    // the next frame must be drawn.
    bool takeArrivals();

private:
    struct Metrics {
        int pixels = 0;  // the font's size in pixels; 0 until first used
        double ascent = 0;
        double lineSkip = 0;
    };

    double scaleX() const;
    double scaleY() const;
    double pixelX(double x) const;
    double pixelY(double y) const;
    // Makes the font at the view's scale (times `textScale`) the browser's
    // current one.
    const Metrics& use(Font font, double textScale = 1);
    double lineWidth(Font font, double textScale, std::string_view line);
    void drawAt(Font font, double textScale, std::string_view text, double x, double y,
                double wrapWidth);
    Size measureAt(Font font, double textScale, std::string_view text, double wrapWidth);
    // The page's index of the picture; -1 when it has none (said once).
    int pictureIndex(std::string_view picture);

    Log& log_;
    DialogOverlay* overlay_ = nullptr;
    View view_;
    Size size_;
    std::array<Metrics, 3> metrics_{};
    int current_ = -1;  // the font the browser has now: its index * 100000 + pixels
    bool drawing_ = true;
    int arrivals_ = 0;
    std::map<std::string, int, std::less<>> pictures_;
    std::unordered_map<std::string, double> widths_;  // by font, pixels and line
};

}  // namespace vantora::platform
