// Where the backend finds its files: the assets beside the executable and the
// user's settings folder. No SDL type appears here, so main.cpp can use it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vantora::platform {

class Log;

struct AssetPaths {
    std::filesystem::path fonts;
    std::filesystem::path sounds;
    std::filesystem::path pictures;

    static AssetPaths under(const std::filesystem::path& root);
};

// The folder `assets/` beside the executable. When it is not there the Log
// says which folder was looked in and the result is empty.
std::optional<AssetPaths> findAssetsBesideExecutable(Log& log);

// The user's settings folder for this app (created when missing); empty when
// the system has none to give.
std::string defaultSettingsDirectory();

}  // namespace vantora::platform
