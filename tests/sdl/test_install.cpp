// The installed tree: `cmake --install` into a fresh prefix lays out the
// program, the build's sounds and pictures and the desktop's files under one
// name, and no fonts: the installed program draws its texts in the system's
// copies. The prefix still starts and finds its assets after it has been
// moved, and without its data the program names the folders it looked in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "sdl/program_run.hpp"
#include "sdl/sdl_test_support.hpp"

namespace {

namespace fs = std::filesystem;
namespace sdltest = vantora::sdltest;
using sdltest::Outcome;

constexpr const char* kProgram = "bin/vantora-workout-timer";
constexpr const char* kData = "share/vantora-workout-timer";

// Every file under `root`, by its path relative to it.
std::set<std::string> filesUnder(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        if (item.is_regular_file()) files.insert(fs::relative(item.path(), root).string());
    }
    return files;
}

// The one file in `dir` whose name ends in `suffix`; empty when there is not
// exactly one.
std::string onlyFileEndingIn(const fs::path& dir, const std::string& suffix) {
    std::vector<std::string> found;
    for (const std::string& name : filesUnder(dir)) {
        if (name.size() > suffix.size() && name.ends_with(suffix)) found.push_back(name);
    }
    return found.size() == 1 ? found.front() : std::string();
}

std::string stem(const std::string& name, const std::string& suffix) {
    return name.substr(0, name.size() - suffix.size());
}

class Install : public ::testing::Test {
protected:
    void SetUp() override {
        prefix_ = fs::canonical(root_.path()) / "installed";
        Outcome install = sdltest::runProgram(
            VANTORA_CMAKE_COMMAND, {"--install", VANTORA_BUILD_DIR, "--prefix", prefix_.string()});
        ASSERT_EQ(install.status, 0) << install.out << install.err;
    }

    Outcome start(const fs::path& prefix) {
        return sdltest::runProgram((prefix / kProgram).string(),
                                   {"--frames", "60", "--settings-dir", settings_.path().string()});
    }

    sdltest::TempDir root_;
    sdltest::TempDir settings_;
    fs::path prefix_;
};

TEST_F(Install, PutsTheBuildsSoundsAndPicturesButNoFontsInTheDataFolder) {
    EXPECT_TRUE(fs::is_regular_file(prefix_ / kProgram));
    const fs::path assets = prefix_ / kData / "assets";
    std::set<std::string> built = filesUnder(VANTORA_ASSET_DIR);
    ASSERT_TRUE(built.contains("fonts/DejaVuSans.ttf"));
    std::erase_if(built, [](const std::string& file) { return file.starts_with("fonts/"); });
    EXPECT_EQ(filesUnder(assets), built);
    EXPECT_FALSE(fs::exists(assets / "fonts"));
}

// The desktop entry, its icon and the AppStream component share one name,
// and each refers to the others by it.
TEST_F(Install, NamesTheDesktopEntryIconAndMetadataAlike) {
    const std::string desktop = onlyFileEndingIn(prefix_ / "share/applications", ".desktop");
    ASSERT_FALSE(desktop.empty());
    const std::string id = stem(desktop, ".desktop");
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "share/icons/hicolor/scalable/apps" / (id + ".svg")));
    for (const char* size : {"48x48", "128x128", "256x256"}) {
        EXPECT_TRUE(
            fs::is_regular_file(prefix_ / "share/icons/hicolor" / size / "apps" / (id + ".png")))
            << size;
    }
    const fs::path metainfo = prefix_ / "share/metainfo" / (id + ".metainfo.xml");
    ASSERT_TRUE(fs::is_regular_file(metainfo));

    const std::string entry = sdltest::readFile(prefix_ / "share/applications" / desktop);
    EXPECT_NE(entry.find("\nIcon=" + id + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nExec=vantora-workout-timer\n"), std::string::npos) << entry;
    const std::string component = sdltest::readFile(metainfo);
    const std::vector<std::string> parts{
        "<id>" + id + "</id>", "<name>Vantora Workout Timer</name>",
        "<launchable type=\"desktop-id\">" + id + ".desktop</launchable>",
        "<binary>vantora-workout-timer</binary>", "<content_rating"};
    for (const std::string& part : parts) {
        EXPECT_NE(component.find(part), std::string::npos) << part;
    }
}

// What Debian wants of every package: the copyright, the changelog and a
// manual page for the program, compressed.
TEST_F(Install, PutsTheCopyrightTheChangelogAndTheManualPageInPlace) {
    const fs::path doc = prefix_ / "share/doc/vantora-workout-timer";
    EXPECT_NE(sdltest::readFile(doc / "copyright").find("Format: https://www.debian.org/"),
              std::string::npos);
    for (const fs::path& gz :
         {doc / "changelog.gz", prefix_ / "share/man/man1/vantora-workout-timer.1.gz"}) {
        const std::string bytes = sdltest::readFile(gz);
        ASSERT_GT(bytes.size(), 2u) << gz;
        EXPECT_EQ(bytes.substr(0, 2), "\x1f\x8b") << gz << " is not gzip";
    }
}

TEST_F(Install, StartsAndFindsItsAssetsAfterThePrefixWasMoved) {
    const fs::path moved = prefix_.parent_path() / "moved";
    fs::rename(prefix_, moved);
    Outcome run = start(moved);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(settings_.path() / "vnt.ini")) << run.err;
    EXPECT_EQ(run.err.find("cannot open font"), std::string::npos) << run.err;
}

TEST_F(Install, WithoutItsDataNamesBothFoldersItLookedInAndStops) {
    fs::remove_all(prefix_ / kData);
    Outcome run = start(prefix_);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find((prefix_ / "bin/assets").string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find((prefix_ / kData / "assets").string()), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(settings_.path()));
}

}  // namespace
