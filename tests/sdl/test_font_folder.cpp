// Where the program opens its fonts: the assets folder's copies where it has
// every one (the build tree), else the system's folder (an installed
// program, whose package depends on the fonts' package).
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <vector>

#include "platform/sdl/sdl_paths.hpp"
#include "sdl/sdl_test_support.hpp"

namespace {

namespace fs = std::filesystem;
namespace sdltest = vantora::sdltest;

struct FolderCase {
    const char* what;
    std::vector<const char*> files;  // in the assets' fonts folder
    bool ownCopies;                  // the assets' folder is chosen
};

std::ostream& operator<<(std::ostream& out, const FolderCase& c) { return out << c.what; }

class FontFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FontFolder, IsTheAssetsOwnOnlyWhenItHoldsEveryFont) {
    sdltest::TempDir dir;
    const fs::path fonts = dir.path() / "fonts";
    fs::create_directory(fonts);
    for (const char* file : GetParam().files) sdltest::writeFile(fonts / file, "font");
    const fs::path system = "/usr/share/fonts/truetype/dejavu";
    EXPECT_EQ(vantora::platform::fontFolder(fonts, system), GetParam().ownCopies ? fonts : system);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FontFolder,
    ::testing::Values(FolderCase{"both", {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}, true},
                      FolderCase{"none", {}, false},
                      FolderCase{"onlyTheBoldOne", {"DejaVuSans-Bold.ttf"}, false},
                      FolderCase{"onlyTheLicense", {"LICENSE-DejaVu"}, false}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
