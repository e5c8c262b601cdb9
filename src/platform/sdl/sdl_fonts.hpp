// The three fonts, opened with SDL2_ttf at the pixel size of the current
// display scale, so that text is rasterized for the screen it lands on and
// never stretched. Each font is kept open at the few pixel sizes used last
// (a screen draws a font at its own size and at the sizes its texts are fitted
// to, as the round timer and the call on screen draw the large one); a size
// not among them replaces the one used longest ago.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <filesystem>

#include "platform/services.hpp"

namespace vantora::platform {

class Log;

class SdlFonts {
public:
    SdlFonts(const std::filesystem::path& fontDirectory, Log& log);
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // The pixel size `font` has at `scale` display pixels per virtual unit,
    // drawn at `textScale` times its size.
    static int pixelSize(Font font, double scale, double textScale = 1);
    // The name of the file that holds `font` in the fonts folder.
    static const char* fileName(Font font);

    // The font at the given pixel size; null when its file cannot be opened
    // (said once on the Log).
    TTF_Font* at(Font font, int pixelSize);

private:
    struct Opened {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        std::uint64_t lastUse = 0;
    };
    static constexpr std::size_t kSizesPerFont = 4;
    std::filesystem::path fileOf(Font font) const;
    void close(Opened& opened);

    std::filesystem::path directory_;
    Log& log_;
    bool ready_ = false;
    std::array<std::array<Opened, kSizesPerFont>, 3> opened_{};
    std::uint64_t uses_ = 0;
};

}  // namespace vantora::platform
