#include "platform/sdl/sdl_paths.hpp"

#include <SDL.h>

#include <system_error>

#include "platform/log.hpp"

namespace vantora::platform {
namespace {

// SDL hands out paths it allocated, ending in a separator.
std::string takeSdlPath(char* path) {
    if (path == nullptr) return {};
    std::string result(path);
    SDL_free(path);
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

}  // namespace

AssetPaths AssetPaths::under(const std::filesystem::path& root) {
    return {root / "fonts", root / "sounds", root / "pictures"};
}

std::optional<AssetPaths> findAssetsBesideExecutable(Log& log) {
    std::string base = takeSdlPath(SDL_GetBasePath());
    if (base.empty()) {
        log.write(LogLevel::Error,
                  std::string("cannot tell where the program lives (") + SDL_GetError() +
                      "), so its assets folder cannot be found");
        return std::nullopt;
    }
    std::filesystem::path root = std::filesystem::path(base) / "assets";
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        log.write(LogLevel::Error, "assets folder not found: looked in " + root.string());
        return std::nullopt;
    }
    return AssetPaths::under(root);
}

std::string defaultSettingsDirectory() {
    return takeSdlPath(SDL_GetPrefPath("Vantora", "WorkoutTimer"));
}

}  // namespace vantora::platform
