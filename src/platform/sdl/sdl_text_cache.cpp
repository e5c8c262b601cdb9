/*
 * Lays texts out and turns their lines into textures that are reused from frame to frame.
 * Measuring and drawing both look the text up through entry(), which lays it out on a miss and
 * stamps it with the current frame; draw() then rasterizes it if that has not happened yet.
 * nextFrame() moves the frame count on and uses those stamps to drop old entries. Entries own
 * their textures as raw pointers, so the renderer has to outlive the cache.
 */
#include "platform/sdl/sdl_text_cache.hpp"

#include <algorithm>

#include "engine/text_layout.hpp"

namespace vantora::platform {
namespace {

constexpr SDL_Color kTextColor{255, 255, 255, 255};
// How often unused entries are looked for, in frames.
constexpr std::uint64_t kSweepEvery = 60;

int widthOf(TTF_Font* font, std::string_view line) {
    if (font == nullptr || line.empty()) return 0;
    std::string text(line);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts)
    : renderer_(renderer), fonts_(fonts) {}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : entries_) release(entry);
}

SdlTextCache::Block SdlTextCache::layOut(TTF_Font* font, std::string_view text, int pixelSize,
                                         int wrapPixels) const {
    Block block;
    // The same line breaking as every backend's, measured in this font's pixels.
    block.lines = layoutLines(text, wrapPixels, [font](std::string_view line) {
        return static_cast<double>(widthOf(font, line));
    });
    for (const std::string& line : block.lines)
        block.width = std::max(block.width, widthOf(font, line));
    // Without its font a text still takes room, so the screen keeps its layout.
    block.lineSkip = font != nullptr ? TTF_FontLineSkip(font) : pixelSize;
    return block;
}

SdlTextCache::Entry& SdlTextCache::entry(Font font, std::string_view text, int pixelSize,
                                         int wrapPixels) {
    // The view key finds a hit without copying the text; a string is built only for a new entry.
    auto found = entries_.find(KeyView{font, pixelSize, wrapPixels, text});
    if (found == entries_.end()) {
        Entry fresh;
        fresh.block = layOut(fonts_.at(font, pixelSize), text, pixelSize, wrapPixels);
        found =
            entries_.emplace(Key{font, pixelSize, wrapPixels, std::string(text)}, std::move(fresh))
                .first;
    }
    // Measuring counts as use too. The returned reference survives later insertions, as map nodes
    // stay put, but not the entry's removal in nextFrame().
    found->second.lastUsed = frame_;
    return found->second;
}

const SdlTextCache::Block& SdlTextCache::layout(Font font, std::string_view text, int pixelSize,
                                                int wrapPixels) {
    return entry(font, text, pixelSize, wrapPixels).block;
}

void SdlTextCache::render(Entry& entry, TTF_Font* font) {
    // Set even without a font: the entry then has no lines, draws nothing and is not tried again.
    entry.rendered = true;
    if (font == nullptr) return;
    ++renderCount_;
    for (const std::string& line : entry.block.lines) {
        SDL_Texture* texture = nullptr;
        if (!line.empty()) {
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), kTextColor)) {
                texture = SDL_CreateTextureFromSurface(renderer_, surface);
                SDL_FreeSurface(surface);
            }
        }
        if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // A null is kept for an empty or failed line, so the lines below keep their places.
        entry.lines.push_back(texture);
    }
}

void SdlTextCache::draw(Font font, std::string_view text, int pixelSize, int wrapPixels, int x,
                        int y) {
    Entry& found = entry(font, text, pixelSize, wrapPixels);
    if (!found.rendered) render(found, fonts_.at(font, pixelSize));
    int lineY = y;
    for (SDL_Texture* texture : found.lines) {
        if (texture != nullptr) {
            SDL_Rect target{x, lineY, 0, 0};
            SDL_QueryTexture(texture, nullptr, nullptr, &target.w, &target.h);
            SDL_RenderCopy(renderer_, texture, nullptr, &target);
        }
        lineY += found.block.lineSkip;
    }
}

void SdlTextCache::nextFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const std::uint64_t used = it->second.lastUsed;
        // With the last drawn frame 100, the sweep at frame 300 drops an entry last used in 99
        // (201 frames ago) and keeps one used in 100.
        if (frame_ - used > kUnusedFramesKept && used < drawnFrom_) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Both callers discard the entry afterwards: rendered stays true, so one kept in the map would
// draw nothing.
void SdlTextCache::release(Entry& entry) {
    for (SDL_Texture* texture : entry.lines) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
    entry.lines.clear();
}

}  // namespace vantora::platform
