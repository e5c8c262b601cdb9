// Drawing on an SDL_Renderer, and the display it fills. Draw calls come in
// virtual units and are mapped through the frame's view onto the renderer's
// output pixels (the drawable size, which on a HiDPI screen is larger than
// the window's size in points). Text and pictures are rasterized at the
// output's pixel size, so nothing is stretched.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_paths.hpp"
#include "platform/sdl/sdl_pictures.hpp"
#include "platform/sdl/sdl_text_cache.hpp"
#include "platform/services.hpp"

namespace vantora::platform {

class DialogOverlay;
class Log;

class SdlRenderer : public Renderer, public Display {
public:
    SdlRenderer(SDL_Renderer* renderer, const AssetPaths& assets, Log& log);

    void beginFrame(const View& view) override;
    // The view of a frame of the app, drawn or not: the draw list says it
    // before it knows whether it draws the frame, which is still measured in
    // its own view. The text cache counts its frames here, so that a text
    // unused for a few seconds leaves it however few frames are drawn; a
    // frame begun without a view said first counts at beginFrame().
    void setView(const View& view);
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
    // Draws the dialog overlay over the frame, then shows the frame.
    void endFrame() override;

    // Rasterizes one picture not yet rasterized at the scale of `view`, ahead
    // of its first use there. False when there is none left.
    bool prepareNextPicture(const View& view);
    bool picturesReady(const View& view);
    // Output pixels per virtual unit, across and down, in `view`.
    static double scaleXOf(const View& view);
    static double scaleYOf(const View& view);

    Size sizePixels() override { return outputSize_; }
    // Reads the output size again (after the window changed size).
    void refreshOutputSize();
    // While the window is hidden or minimized nothing is drawn or shown, so
    // the frame loop never waits on a window nobody sees.
    void setVisible(bool visible) { visible_ = visible; }
    void setOverlay(DialogOverlay* overlay) { overlay_ = overlay; }

    SDL_Renderer* native() { return renderer_; }
    std::uint64_t textRenderCount() const { return texts_.renderCount(); }
    std::size_t cachedTextCount() const { return texts_.size(); }
    std::uint64_t pictureRasterCount() const { return pictures_.rasterCount(); }
    // How many frames have been shown (presented) so far.
    std::uint64_t presentCount() const { return presents_; }

private:
    double scaleX() const { return scaleXOf(view_); }
    double scaleY() const { return scaleYOf(view_); }
    double pixelX(double x) const;
    double pixelY(double y) const;
    SDL_FRect pixelRect(const Rect& rect) const;
    int wrapPixels(double wrapWidth) const;
    void drawAt(Font font, int pixelSize, std::string_view text, double x, double y,
                int wrapPixels);
    Size measureAt(Font font, int pixelSize, std::string_view text, int wrapPixels);

    SDL_Renderer* renderer_;
    SdlFonts fonts_;
    SdlTextCache texts_;
    SdlPictures pictures_;
    DialogOverlay* overlay_ = nullptr;
    View view_;
    Size outputSize_;
    bool visible_ = true;
    bool viewSaid_ = false;  // setView() came for the frame beginFrame() starts
    std::uint64_t presents_ = 0;
};

}  // namespace vantora::platform
