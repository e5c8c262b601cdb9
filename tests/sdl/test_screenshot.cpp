// The real SDL backend draws the main screen into a picture: the app started
// on SDL's dummy video driver, its frame read back and saved as a PNG, and
// the looks a user must see from three metres found in it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "app/app.hpp"
#include "base/screen_id.hpp"
#include "engine/runtime.hpp"
#include "engine/settings_file.hpp"
#include "platform/posix/posix_file_system.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "sdl/sdl_test_support.hpp"
#include "util/random.hpp"

namespace {

namespace platform = vantora::platform;
namespace sdltest = vantora::sdltest;

struct Shot {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    // The share of the pixels in rows [top, bottom) of the picture (as parts
    // of its height) that pass `test`.
    template <class Test>
    double share(double top, double bottom, Test test) const {
        int hits = 0, all = 0;
        for (int y = static_cast<int>(top * h); y < static_cast<int>(bottom * h); ++y)
            for (int x = 0; x < w; ++x, ++all) {
                const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
                hits += test(p[0], p[1], p[2]);
            }
        return all ? static_cast<double>(hits) / all : 0;
    }
};

TEST(Screenshot, TheMainScreenIsDrawnAndSavedAsAPicture) {
    std::ostringstream logged;
    platform::Log log(logged);
    auto backend = sdltest::makeBackend(log, sdltest::testAssets(VANTORA_ASSET_DIR));
    ASSERT_NE(backend, nullptr) << logged.str();
    sdltest::TempDir settings;
    platform::SettingsFile ini(settings.path().string(), platform::posixFileSystem(), log);
    platform::RandomSource random;
    platform::Services services = backend->services(ini, random, log);
    platform::Runtime runtime(backend->renderer(), backend->display());
    vantora::App app(runtime, services);
    app.start();
    const int mainScreen = vantora::screenIndex(vantora::ScreenId::rmMain);
    for (int i = 0; i < 120 && runtime.currentScreen() != mainScreen; ++i) backend->step(runtime);
    ASSERT_EQ(runtime.currentScreen(), mainScreen);
    for (int i = 0; i < 3; ++i) backend->step(runtime);

    SDL_Renderer* renderer = backend->sdlRenderer().native();
    Shot shot;
    ASSERT_EQ(SDL_GetRendererOutputSize(renderer, &shot.w, &shot.h), 0) << SDL_GetError();
    shot.rgba.resize(static_cast<std::size_t>(shot.w) * shot.h * 4);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot.rgba.data(),
                                   shot.w * 4),
              0)
        << SDL_GetError();

    const std::filesystem::path png = settings.path() / "main.png";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(shot.rgba.data(), shot.w, shot.h, 32,
                                                              shot.w * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    EXPECT_EQ(IMG_SavePNG(surface, png.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    EXPECT_GT(std::filesystem::file_size(png), 10'000u);

    // The round timer's red frame, the rest timer's green one, the green
    // start button low down, and white digits: each clearly there.
    auto red = [](int r, int g, int b) { return r > 180 && g < 100 && b < 100; };
    auto green = [](int r, int g, int b) { return g > 150 && r < 120 && b < 140; };
    auto white = [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; };
    EXPECT_GT(shot.share(0.22, 0.47, red), 0.01) << "the round timer's active look";
    EXPECT_GT(shot.share(0.22, 0.47, white), 0.05) << "the round timer's digits";
    EXPECT_GT(shot.share(0.47, 0.58, green), 0.005) << "the rest timer's active look";
    EXPECT_GT(shot.share(0.72, 0.89, green), 0.10) << "the start button";
}

}  // namespace
