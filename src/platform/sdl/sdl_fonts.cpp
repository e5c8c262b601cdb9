/*
 * Opens the font files at the pixel sizes asked for and keeps a few of them open. pixelSize()
 * turns a font and a scale into the size that at() takes, and at() reuses an open slot or gives up
 * the one used longest ago. Without a successful TTF_Init in the constructor, at() only returns
 * null.
 */
#include "platform/sdl/sdl_fonts.hpp"

#include <string>

#include "platform/sdl/whole_pixels.hpp"
#include "util/log.hpp"

namespace vantora::platform {

SdlFonts::SdlFonts(const std::filesystem::path& fontDirectory, Log& log)
    : directory_(fontDirectory), log_(log) {
    ready_ = TTF_Init() == 0;
    if (!ready_)
        log_.write(LogLevel::Error, std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

SdlFonts::~SdlFonts() {
    for (auto& sizes : opened_)
        for (Opened& opened : sizes) close(opened);
    // The fonts are closed first, because TTF_CloseFont needs SDL_ttf still running.
    if (ready_) TTF_Quit();
}

int SdlFonts::pixelSize(Font font, double scale, double textScale) {
    return wholePixels(fontSizeUnits(font) * textScale, scale);
}

const char* SdlFonts::fileName(Font font) {
    return font == Font::Large ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

std::filesystem::path SdlFonts::fileOf(Font font) const { return directory_ / fileName(font); }

void SdlFonts::close(Opened& opened) {
    if (opened.font != nullptr) TTF_CloseFont(opened.font);
    opened = {};
}

TTF_Font* SdlFonts::at(Font font, int pixelSize) {
    if (!ready_) return nullptr;
    auto& sizes = opened_.at(static_cast<std::size_t>(font));
    ++uses_;
    // With sizes 10, 12, 14 and 16 opened in turn and 10 asked for again, size 18 replaces 12.
    // That closes the old font, so a pointer from an earlier call may no longer be valid.
    Opened* oldest = &sizes.front();
    for (Opened& o : sizes) {
        if (o.pixelSize == pixelSize) {
            o.lastUse = uses_;
            return o.font;
        }
        if (o.lastUse < oldest->lastUse) oldest = &o;
    }
    Opened& opened = *oldest;
    close(opened);
    // Stored before opening, so a failed size is found again as a null font and the file is not
    // retried while it keeps the slot.
    opened.pixelSize = pixelSize;
    opened.lastUse = uses_;
    std::string path = fileOf(font).string();
    opened.font = TTF_OpenFont(path.c_str(), pixelSize);
    if (opened.font == nullptr) {
        log_.once(LogLevel::Error, "font:" + path,
                  "cannot open font " + path + " (" + TTF_GetError() + "); its text is not drawn");
    }
    return opened.font;
}

}  // namespace vantora::platform
