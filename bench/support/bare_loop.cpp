/*
 * Replays a list of drawn items with plain SDL calls, as a baseline for the cost of a frame. The
 * constructor opens the window and turns each item into a step, with a texture behind it for
 * pictures and text, so that a frame only has to walk the steps and draw. When the window or
 * renderer cannot be made, construction stops early and ok() is false; frames may be drawn only
 * when it is true.
 */
#include "support/bare_loop.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/sdl/frame_pacer.hpp"

namespace vantora::bench {

BareLoop::BareLoop(int width, int height, const std::vector<DrawnItem>& items) {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    TTF_Init();
    window_ = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) return;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) return;
    // Presenting must not wait for the display, because run() does the pacing itself.
    SDL_RenderSetVSync(renderer_, 0);
    // This mode applies to the filled and outlined rectangles, whose colours can be translucent.
    // Textures carry a blend mode of their own, set in make().
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawnItem& item : items) make(item);
}

BareLoop::~BareLoop() {
    // Textures belong to the renderer and the renderer to the window, so they are destroyed in
    // that order.
    for (const Copy& c : copies_) SDL_DestroyTexture(c.texture);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    TTF_Quit();
    // Only what it started: an app in the same process keeps its SDL.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

void BareLoop::make(const DrawnItem& item) {
    SDL_Surface* surface = nullptr;
    if (item.kind == DrawnItem::Kind::Picture) {
        if (SDL_RWops* source = SDL_RWFromFile(item.file.string().c_str(), "rb")) {
            // The SVG is rasterized at the size it is drawn at, so that copying it needs no
            // scaling. The loader leaves the source open, hence the close after it.
            surface = IMG_LoadSizedSVG_RW(source, item.at.w, item.at.h);
            SDL_RWclose(source);
        }
    } else if (item.kind == DrawnItem::Kind::Text) {
        if (TTF_Font* font = TTF_OpenFont(item.file.string().c_str(), item.pixelSize)) {
            surface = TTF_RenderUTF8_Blended(font, item.text.c_str(), {255, 255, 255, 255});
            TTF_CloseFont(font);
        }
    } else {
        // Rectangles need no texture; their step holds all that is drawn, and its copy index goes
        // unused.
        steps_.push_back({item.kind, 0, item.rect, item.color});
        return;
    }
    // An item whose file could not be opened or rendered gets no step at all, so each textured
    // step has a valid texture.
    if (surface == nullptr) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The size comes from the surface, since the extent of a text is known only once it is
    // rendered. It must be read before the surface is freed.
    SDL_Rect at{item.at.x, item.at.y, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (texture == nullptr) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The step is added before its copy, so the current size is the index the copy is about to
    // get: with 3 copies stored, the step holds 3.
    steps_.push_back({item.kind, copies_.size()});
    copies_.push_back({texture, at});
}

SDL_Point BareLoop::outputSize() const {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

std::string BareLoop::rendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

void BareLoop::frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
    }
    // Set anew each frame, because the rectangle steps leave their own colour behind and the clear
    // would use it.
    SDL_SetRenderDrawColor(renderer_, 18, 18, 22, 255);
    SDL_RenderClear(renderer_);
    for (const Step& item : steps_) {
        switch (item.kind) {
            case DrawnItem::Kind::Picture:
            case DrawnItem::Kind::Text: {
                const Copy& c = copies_[item.copy];
                SDL_RenderCopy(renderer_, c.texture, nullptr, &c.at);
                break;
            }
            case DrawnItem::Kind::Fill:
                SDL_SetRenderDrawColor(renderer_, item.color.r, item.color.g, item.color.b,
                                       item.color.a);
                SDL_RenderFillRectF(renderer_, &item.rect);
                break;
            case DrawnItem::Kind::Outline:
                SDL_SetRenderDrawColor(renderer_, item.color.r, item.color.g, item.color.b,
                                       item.color.a);
                SDL_RenderDrawRectF(renderer_, &item.rect);
                break;
        }
    }
    SDL_RenderPresent(renderer_);
}

void BareLoop::run(std::uint64_t frames) {
    const std::uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    platform::FramePacer pacer(ticksPerSecond, 60, SDL_GetPerformanceCounter());
    for (std::uint64_t i = 0; i < frames; ++i) {
        frame();
        // The clock is read after the frame is drawn, so the time spent drawing can be taken off
        // the wait.
        pacer.sleep(pacer.ticksToWait(SDL_GetPerformanceCounter()));
    }
}

}  // namespace vantora::bench
