// The floor of a frame: a bare SDL2 loop in a window like the app's (same
// size, flags and renderer, no waiting for the display) that drains its
// events, clears, copies the same textures to the same places, fills the same
// rectangles and presents, paced at 60 frames a second as the app's loop is.
// Its textures are made once, from the same SVG files and the same lines of
// text in the same fonts as what the app drew.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/frame_capture.hpp"

namespace vantora::bench {

class BareLoop {
public:
    BareLoop(int width, int height, const std::vector<DrawnItem>& items);
    ~BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // One frame, not paced.
    void frame();
    // Frames paced at 60 a second.
    void run(std::uint64_t frames);
    std::size_t texturedRects() const { return copies_.size(); }
    // The renderer's output, in pixels.
    SDL_Point outputSize() const;
    // The renderer SDL chose ("opengl", "software", ...).
    std::string rendererName() const;

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect at;
    };
    // One thing drawn each frame, in the app's order: a copy of a texture
    // or a rectangle.
    struct Step {
        DrawnItem::Kind kind;
        std::size_t copy = 0;
        SDL_FRect rect{};
        SDL_Color color{};
    };
    void make(const DrawnItem& item);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<Copy> copies_;
    std::vector<Step> steps_;
};

}  // namespace vantora::bench
