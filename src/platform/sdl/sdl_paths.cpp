/*
 * Finds the folders the program reads from and writes to. The program's own folder, as SDL reports
 * it, yields a list of candidates; the first that exists becomes the assets root, and its fonts
 * folder is then swapped for the system's if a font file is missing. Failures come back as an
 * empty optional or an empty string, not as exceptions from the folder checks.
 */
#include "platform/sdl/sdl_paths.hpp"

#include <SDL.h>

#include <system_error>

#include "platform/sdl/sdl_fonts.hpp"
#include "util/log.hpp"

#ifndef VANTORA_SYSTEM_FONT_DIR
#error "VANTORA_SYSTEM_FONT_DIR comes from the build (src/platform/sdl/CMakeLists.txt)"
#endif

namespace vantora::platform {
namespace {

namespace fs = std::filesystem;

// Where cmake/install.cmake puts the assets, from the prefix's bin/.
constexpr const char* kInstalledAssets = "../share/vantora-workout-timer/assets";

// SDL hands out paths it allocated, ending in a separator.
std::string takeSdlPath(char* path) {
    // A null path becomes an empty string, which is what the callers test for failure.
    if (path == nullptr) return {};
    std::string result(path);
    SDL_free(path);
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

}  // namespace

AssetPaths AssetPaths::under(const fs::path& root) {
    return {root / "fonts", root / "sounds", root / "pictures"};
}

std::vector<fs::path> assetFolderCandidates(const fs::path& programFolder) {
    // The ".." is resolved on the text alone: "/usr/bin" gives
    // "/usr/share/vantora-workout-timer/assets". Neither folder has to exist here.
    return {(programFolder / "assets").lexically_normal(),
            (programFolder / kInstalledAssets).lexically_normal()};
}

fs::path fontFolder(const fs::path& assetFonts, const fs::path& systemFonts) {
    // One missing file moves all the fonts to systemFonts, which is returned without being
    // checked.
    for (Font font : {Font::Small, Font::Medium, Font::Large}) {
        std::error_code error;
        if (!fs::is_regular_file(assetFonts / SdlFonts::fileName(font), error)) return systemFonts;
    }
    return assetFonts;
}

std::optional<AssetPaths> findAssets(const fs::path& programFolder, Log& log) {
    std::string lookedIn;
    for (const fs::path& folder : assetFolderCandidates(programFolder)) {
        // With an error_code, a folder that cannot be examined counts as absent instead of
        // throwing, and the next candidate is tried.
        std::error_code error;
        if (fs::is_directory(folder, error)) {
            AssetPaths paths = AssetPaths::under(folder);
            paths.fonts = fontFolder(paths.fonts, VANTORA_SYSTEM_FONT_DIR);
            return paths;
        }
        lookedIn += (lookedIn.empty() ? "" : " and ") + folder.string();
    }
    log.write(LogLevel::Error, "assets folder not found: looked in " + lookedIn);
    return std::nullopt;
}

// SDL reads the program's place from /proc/self/exe, with links resolved, so
// a link to the program in another folder still finds the real assets.
std::optional<AssetPaths> findAssetsOfThisProgram(Log& log) {
    std::string base = takeSdlPath(SDL_GetBasePath());
    if (base.empty()) {
        log.write(LogLevel::Error, std::string("cannot tell where the program lives (") +
                                       SDL_GetError() + "), so its assets folder cannot be found");
        return std::nullopt;
    }
    return findAssets(base, log);
}

std::string defaultSettingsDirectory(std::string* whyNone) {
    std::string directory = takeSdlPath(SDL_GetPrefPath("Vantora", "WorkoutTimer"));
    if (directory.empty() && whyNone != nullptr) {
        // Tells a missing home apart from other failures, for which SDL's own error text is the
        // better reason.
        const bool home = SDL_getenv("HOME") != nullptr || SDL_getenv("XDG_DATA_HOME") != nullptr;
        *whyNone = home ? std::string(SDL_GetError())
                        : std::string("neither HOME nor XDG_DATA_HOME is set");
    }
    return directory;
}

}  // namespace vantora::platform
