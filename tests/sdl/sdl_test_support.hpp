// What the tests of the SDL backend share: SDL's dummy drivers (no display,
// no sound card needed), a fresh folder per test, and a backend on the
// assets the build copied beside the binary.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/sdl/sdl_backend.hpp"
#include "util/log.hpp"

namespace vantora::sdltest {

// ctest sets these; a run of the test binary by hand gets them too.
inline void useDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vantora-sdl-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The build's fonts; sounds and pictures from `extras` when given (so a test
// controls exactly which there are), else none.
inline platform::AssetPaths testAssets(const std::filesystem::path& extras = "/nonexistent") {
    platform::AssetPaths assets = platform::AssetPaths::under(extras);
    assets.fonts = std::filesystem::path(VANTORA_ASSET_DIR) / "fonts";
    return assets;
}

inline std::unique_ptr<platform::SdlBackend> makeBackend(
    platform::Log& log, const platform::AssetPaths& assets = testAssets()) {
    useDummyDrivers();
    return platform::SdlBackend::create({assets, /*mute=*/true}, log);
}

}  // namespace vantora::sdltest
