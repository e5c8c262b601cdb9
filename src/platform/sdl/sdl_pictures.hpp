// The pictures: SVG files in the pictures folder, "<name>.svg" for a picture
// of one frame or "<name>_<frame>.svg" for each frame of one with several.
// Each is rasterized at the pixel size of the current display scale the first
// time it is drawn there, so it stays sharp at any window size; a change of
// scale drops the old textures. The frame loop rasterizes them ahead of
// their first use with rasterizeNext(), in time that frames leave over, so
// that the first frame of a screen does not wait for its pictures.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services.hpp"

namespace vantora::platform {

class Log;

class SdlPictures {
public:
    SdlPictures(SDL_Renderer* renderer, const std::filesystem::path& directory, Log& log);
    ~SdlPictures();
    SdlPictures(const SdlPictures&) = delete;
    SdlPictures& operator=(const SdlPictures&) = delete;

    // The picture's own size in virtual units; 0 × 0 for an unknown picture.
    Size size(std::string_view picture);
    // Draws a frame with its top-left corner at (x, y) pixels, scaled by
    // (scaleX, scaleY) pixels per virtual unit. An unknown picture or frame
    // draws nothing and is said once on the Log.
    void draw(std::string_view picture, int frame, double x, double y, double scaleX,
              double scaleY);

    // Rasterizes one picture file that has no texture at this scale yet
    // (a new scale drops the old textures, as drawing there does, unless a
    // picture was drawn at the old one). False when every file has its
    // texture, or when the textures are for a scale the screen is drawn at.
    bool rasterizeNext(double scaleX, double scaleY);
    // Whether every picture file has its texture at this scale.
    bool ready(double scaleX, double scaleY);

    // How many times an SVG file has been rasterized so far.
    std::uint64_t rasterCount() const { return rasterCount_; }

private:
    struct Picture {
        std::map<int, std::filesystem::path> frames;
        std::optional<Size> size;  // read from the first frame on first use
    };

    // A frame file of a picture with a size, and that size.
    struct Untextured {
        const std::filesystem::path* file = nullptr;
        Size size;
    };

    void index(const std::filesystem::path& directory);
    Picture* find(std::string_view picture);
    // The picture's own size, read from its first frame on first use.
    Size sizeOf(Picture& picture);
    // The first frame file, of a picture with a size, that has no texture at
    // the current scale; no file when every one has its texture.
    Untextured firstUntextured();
    const std::filesystem::path* frameFile(std::string_view name, Picture& picture, int frame);
    // The texture of a frame at the current scale, rasterized when it has none.
    SDL_Texture* texture(const std::filesystem::path& file, Size virtualSize);
    SDL_Texture* rasterize(const std::filesystem::path& file, int w, int h);
    void useScale(double scaleX, double scaleY);
    void dropTextures();

    SDL_Renderer* renderer_;
    Log& log_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::filesystem::path, SDL_Texture*> textures_;  // by file, at the current scale
    double scaleX_ = 0;
    double scaleY_ = 0;
    bool allRasterized_ = false;     // at the current scale
    bool drawnAtThisScale_ = false;  // a picture was drawn at the current scale
    std::uint64_t rasterCount_ = 0;
};

}  // namespace vantora::platform
