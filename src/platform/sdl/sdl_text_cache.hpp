// Text turned into textures, kept for as long as it is drawn. An entry is
// keyed by everything that changes its pixels: the font, the text, the font's
// pixel size and the wrap width in pixels. Measuring lays a text out without
// rendering it; drawing renders each line once, the first time the entry is
// drawn. Entries not used for a few seconds (of the app's frames, drawn or
// not) are dropped, so a clock text that changes every second keeps the
// textures of its last few seconds only; those of the last frame drawn stay,
// however long ago that was, since the window still shows them.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/sdl/sdl_fonts.hpp"

namespace vantora::platform {

class SdlTextCache {
public:
    // An entry unused for this many frames (3 s) is dropped.
    static constexpr std::uint64_t kUnusedFramesKept = 180;

    struct Block {
        std::vector<std::string> lines;
        int width = 0;     // the widest line, in pixels
        int lineSkip = 0;  // from one line's top to the next, in pixels
    };

    SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    const Block& layout(Font font, std::string_view text, int pixelSize, int wrapPixels);
    // Draws the block with its top-left corner at (x, y) in pixels.
    void draw(Font font, std::string_view text, int pixelSize, int wrapPixels, int x, int y);
    // Marks the start of a frame of the app; drops entries that have gone unused.
    void nextFrame();
    // The frame is drawn: what it draws replaces what the last drawn one showed.
    void frameDrawn() { drawnFrom_ = frame_; }

    // How many texts have been rendered into textures so far.
    std::uint64_t renderCount() const { return renderCount_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Key {
        Font font;
        int pixelSize;
        int wrapPixels;
        std::string text;
    };
    struct KeyView {
        Font font;
        int pixelSize;
        int wrapPixels;
        std::string_view text;
    };
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return order(a) < order(b);
        }
        template <class K>
        static std::tuple<Font, int, int, std::string_view> order(const K& key) {
            return {key.font, key.pixelSize, key.wrapPixels, key.text};
        }
    };
    struct Entry {
        Block block;
        std::vector<SDL_Texture*> lines;  // null for an empty line
        bool rendered = false;
        std::uint64_t lastUsed = 0;
    };

    Entry& entry(Font font, std::string_view text, int pixelSize, int wrapPixels);
    Block layOut(TTF_Font* font, std::string_view text, int pixelSize, int wrapPixels) const;
    void render(Entry& entry, TTF_Font* font);
    static void release(Entry& entry);

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    std::map<Key, Entry, KeyLess> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t drawnFrom_ = 0;  // the frame the last drawn one was
    std::uint64_t renderCount_ = 0;
};

}  // namespace vantora::platform
