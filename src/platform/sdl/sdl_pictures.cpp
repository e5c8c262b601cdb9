/*
 * Indexes a folder of SVG files by picture name and frame, and draws them through a cache of
 * textures that all belong to one scale. draw() and rasterizeNext() both go through useScale(),
 * which empties the cache when the scale changes, and then texture(), which fills it one file at a
 * time. The index is built once in the constructor, so pointers to its pictures and paths stay
 * valid afterwards. Sizes come from each picture's first frame and are kept across scales.
 */
#include "platform/sdl/sdl_pictures.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/sdl/svg_size.hpp"
#include "platform/sdl/whole_pixels.hpp"
#include "util/log.hpp"

namespace vantora::platform {
namespace {

// "sprDigit_3" is frame 3 of "sprDigit"; any other stem is a one-frame picture.
std::pair<std::string, int> nameAndFrame(const std::string& stem) {
    // The suffix must be one to five digits after a non-empty name, which also keeps std::stoi
    // within int. So "a_12345" is frame 12345 of "a", while "a_123456", "a_", "_3" and "a_b" are
    // whole names with frame 0.
    std::size_t underscore = stem.rfind('_');
    if (underscore == std::string::npos || underscore == 0 || underscore + 1 == stem.size() ||
        stem.size() - underscore > 6) {
        return {stem, 0};
    }
    std::string digits = stem.substr(underscore + 1);
    if (!std::all_of(digits.begin(), digits.end(),
                     [](unsigned char c) { return std::isdigit(c); })) {
        return {stem, 0};
    }
    return {stem.substr(0, underscore), std::stoi(digits)};
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

SdlPictures::SdlPictures(SDL_Renderer* renderer, const std::filesystem::path& directory, Log& log)
    : renderer_(renderer), log_(log) {
    index(directory);
}

SdlPictures::~SdlPictures() { dropTextures(); }

void SdlPictures::index(const std::filesystem::path& directory) {
    std::error_code error;
    // A folder that cannot be opened gives an empty range here, so there are no pictures and each
    // name asked for is reported by find().
    for (const auto& item : std::filesystem::directory_iterator(directory, error)) {
        const std::filesystem::path& file = item.path();
        if (file.extension() != ".svg") continue;
        auto [name, frame] = nameAndFrame(file.stem().string());
        // Two files that come to the same name and frame, such as "a.svg" and "a_0.svg", share one
        // entry, and the one listed later replaces the other.
        pictures_[name].frames[frame] = file;
    }
}

SdlPictures::Picture* SdlPictures::find(std::string_view picture) {
    if (picture.empty()) return nullptr;  // a control without a look
    auto found = pictures_.find(picture);
    if (found != pictures_.end()) return &found->second;
    log_.once(LogLevel::Warning, "picture:" + std::string(picture),
              "no picture named " + std::string(picture) + "; it is not drawn");
    return nullptr;
}

Size SdlPictures::size(std::string_view name) {
    Picture* picture = find(name);
    return picture == nullptr ? Size{} : sizeOf(*picture);
}

Size SdlPictures::sizeOf(Picture& picture) {
    // A failed read is stored as an empty size too, so the file is read only once either way.
    if (!picture.size) {
        // The map is ordered, so this is the lowest frame number; its size then holds for all
        // frames of the picture. An indexed picture has at least one frame.
        const std::filesystem::path& first = picture.frames.begin()->second;
        picture.size = svgSize(readFile(first)).value_or(Size{});
        if (picture.size->w <= 0) {
            log_.once(LogLevel::Warning, "picture-size:" + first.string(),
                      "picture " + first.string() + " gives no width and height");
        }
    }
    return *picture.size;
}

// A picture of one frame shows that frame whatever frame is asked for.
const std::filesystem::path* SdlPictures::frameFile(std::string_view name, Picture& picture,
                                                    int frame) {
    auto found = picture.frames.find(frame);
    if (found != picture.frames.end()) return &found->second;
    if (picture.frames.size() == 1) return &picture.frames.begin()->second;
    log_.once(LogLevel::Warning, "picture:" + std::string(name) + "_" + std::to_string(frame),
              "picture " + std::string(name) + " has no frame " + std::to_string(frame));
    return nullptr;
}

void SdlPictures::useScale(double scaleX, double scaleY) {
    if (scaleX == scaleX_ && scaleY == scaleY_) return;
    // The cache key is the file alone, without a scale, so textures of the old scale must go
    // before the new one is set or they would be found and stretched.
    dropTextures();
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    allRasterized_ = false;
    drawnAtThisScale_ = false;
}

SDL_Texture* SdlPictures::texture(const std::filesystem::path& file, Size virtualSize) {
    auto found = textures_.find(file);
    if (found == textures_.end()) {
        SDL_Texture* made = rasterize(file, wholePixels(virtualSize.w, scaleX_),
                                      wholePixels(virtualSize.h, scaleY_));
        // A null from a failed rasterization is stored as well. It keeps draw() from loading the
        // file on each frame, and lets firstUntextured() move past it.
        found = textures_.emplace(file, made).first;
    }
    return found->second;
}

void SdlPictures::draw(std::string_view name, int frame, double x, double y, double scaleX,
                       double scaleY) {
    Picture* picture = find(name);
    if (picture == nullptr) return;
    const std::filesystem::path* file = frameFile(name, *picture, frame);
    Size virtualSize = sizeOf(*picture);
    if (file == nullptr || virtualSize.w <= 0 || virtualSize.h <= 0) return;
    useScale(scaleX, scaleY);
    // Must follow useScale(), which clears this flag on a change of scale. From here on
    // rasterizeNext() leaves the textures alone if asked for another scale.
    drawnAtThisScale_ = true;
    SDL_Texture* drawn = texture(*file, virtualSize);
    if (drawn == nullptr) return;
    // The target has the same whole-pixel size the texture was rasterized at, and a rounded
    // corner, so the copy is one to one.
    SDL_Rect target{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                    wholePixels(virtualSize.w, scaleX), wholePixels(virtualSize.h, scaleY)};
    SDL_RenderCopy(renderer_, drawn, nullptr, &target);
}

SdlPictures::Untextured SdlPictures::firstUntextured() {
    for (auto& [name, picture] : pictures_) {
        Size virtualSize = sizeOf(picture);
        // Pictures without a size are never drawn, so they must not count as missing; otherwise
        // ready() could never become true.
        if (virtualSize.w <= 0 || virtualSize.h <= 0) continue;
        for (const auto& [frame, file] : picture.frames)
            if (textures_.count(file) == 0) return {&file, virtualSize};
    }
    return {};
}

bool SdlPictures::ready(double scaleX, double scaleY) {
    if (scaleX != scaleX_ || scaleY != scaleY_) return false;
    return firstUntextured().file == nullptr;
}

bool SdlPictures::rasterizeNext(double scaleX, double scaleY) {
    // Rasterizing ahead never takes the textures from a scale that the
    // screen is drawn at: a screen at a scale of its own would otherwise lose
    // them to the one ahead and rasterize them again on every frame.
    const bool otherScale = scaleX != scaleX_ || scaleY != scaleY_;
    // With pictures drawn at scale 2, a request for scale 3 is refused until draw() itself moves
    // to 3.
    if (otherScale && drawnAtThisScale_) return false;
    useScale(scaleX, scaleY);
    if (allRasterized_) return false;
    const Untextured next = firstUntextured();
    if (next.file != nullptr) {
        texture(*next.file, next.size);
        return true;
    }
    // Spares later calls the walk over all pictures; only a change of scale clears it.
    allRasterized_ = true;
    return false;
}

SDL_Texture* SdlPictures::rasterize(const std::filesystem::path& file, int w, int h) {
    // Counted before loading, so failed attempts are included.
    ++rasterCount_;
    SDL_Surface* surface = nullptr;
    if (SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb")) {
        surface = IMG_LoadSizedSVG_RW(source, w, h);
        // The loader does not close the source, so it is closed here whether or not a surface came
        // back.
        SDL_RWclose(source);
    }
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (texture == nullptr) {
        log_.once(LogLevel::Warning, "picture-file:" + file.string(),
                  "cannot draw picture " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void SdlPictures::dropTextures() {
    // Failed files have null entries here; clearing them too means a new scale tries those files
    // again.
    for (auto& [key, texture] : textures_) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
    textures_.clear();
}

}  // namespace vantora::platform
