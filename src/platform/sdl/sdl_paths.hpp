// Where the backend finds its files: the assets wherever the program is, and
// the user's settings folder. No SDL type appears here, so host/main.cpp can use it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vantora::platform {

class Log;

struct AssetPaths {
    std::filesystem::path fonts;
    std::filesystem::path sounds;
    std::filesystem::path pictures;

    static AssetPaths under(const std::filesystem::path& root);
};

// The folders that may hold the assets of a program in `programFolder`, in
// the order they are tried: assets/ beside it (the build tree, an unpacked
// archive), then the data folder of the prefix it is installed in,
// ../share/vantora-workout-timer/assets. Both are found from the program's
// own place, so a prefix that was moved still works.
std::vector<std::filesystem::path> assetFolderCandidates(
    const std::filesystem::path& programFolder);

// The folder of the fonts: `assetFonts` where it holds every font file (the
// build tree's copies), else `systemFonts` (an installed program uses the
// fonts of the package it depends on, fonts-dejavu-core on Debian).
std::filesystem::path fontFolder(const std::filesystem::path& assetFonts,
                                 const std::filesystem::path& systemFonts);

// The first candidate folder that exists, with the fonts from fontFolder()
// and the system's folder the build was given (VANTORA_FONT_DIR). When none
// exists, the Log says which folders were looked in and the result is empty.
std::optional<AssetPaths> findAssets(const std::filesystem::path& programFolder, Log& log);
// The same for the running program, wherever it lives.
std::optional<AssetPaths> findAssetsOfThisProgram(Log& log);

// The user's settings folder for this app (created when missing); empty when
// the system has none to give, and then `whyNone` (when given) says why: no
// home, or what failed (a file where a folder must be, a read-only place).
std::string defaultSettingsDirectory(std::string* whyNone = nullptr);

}  // namespace vantora::platform
