// What the app's last drawn frame held, in window pixels: each picture with
// the SVG file it was rasterized from, each line of text with its font, each
// rectangle. The bare SDL loop draws the same things as its floor.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vantora::platform {
class SdlBackend;
}

namespace vantora::bench {

struct DrawnItem {
    enum class Kind { Picture, Text, Fill, Outline } kind = Kind::Fill;
    std::filesystem::path file;  // the SVG of a picture, the font of a text
    std::string text;            // one line
    int pixelSize = 0;           // of the font
    SDL_Rect at{};               // a picture's or text's place and size (0 × 0: its own)
    SDL_FRect rect{};            // a rectangle's
    SDL_Color color{};
};

std::vector<DrawnItem> captureLastFrame(platform::SdlBackend& backend,
                                        const std::filesystem::path& assets);

// The items one to a line, for a process of their own (bench_bare_window).
void writeItems(const std::vector<DrawnItem>& items, const std::filesystem::path& file);
std::vector<DrawnItem> readItems(const std::filesystem::path& file);

}  // namespace vantora::bench
