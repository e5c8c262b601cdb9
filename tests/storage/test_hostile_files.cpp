// Settings files that no app would write — empty, binary, huge, or full of
// numbers that are not numbers — each loaded by the real start-up and used
// for a workout: nothing crashes or hangs, and the file does not grow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/settings_file.hpp"
#include "storage/settings_ini.hpp"
#include "support/memory_file_system.hpp"
#include "support/test_app.hpp"
#include "support/workout_setup.hpp"

namespace vantora {
namespace {

using testing::MemoryFileSystem;
using testing::spaceDown;
using testing::spaceUp;
using testing::TestApp;

constexpr const char* kDir = "/mem/settings";
constexpr const char* kFile = "/mem/settings/vnt.ini";

std::string firstUseFile() {
    MemoryFileSystem fs;
    TestApp app(kDir, fs);
    app.startUp();
    return *fs.contents(kFile);
}

// Every value of the file that is a number becomes `value`.
std::string withEveryNumber(const std::string& file, const std::string& value) {
    std::string out;
    std::size_t start = 0;
    while (start < file.size()) {
        std::size_t end = file.find('\n', start);
        if (end == std::string::npos) end = file.size();
        std::string line = file.substr(start, end - start);
        const auto eq = line.find('=');
        if (eq != std::string::npos && platform::parseReal(line.substr(eq + 1)))
            line = line.substr(0, eq + 1) + value;
        out += line + "\n";
        start = end + 1;
    }
    return out;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string garbage(std::size_t size, unsigned seed) {
    std::mt19937 gen(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(gen());
    return bytes;
}

struct Hostile {
    std::string name;
    std::string bytes;
    // The total punches the file holds, as the app must take it (NaN: not checked).
    double punches = NAN;
    // Each of the three volumes, as the app must take it (NaN: not checked).
    double volume = NAN;
};

std::vector<Hostile> hostileFiles() {
    const std::string good = firstUseFile();
    std::vector<Hostile> files = {
        {"empty", ""},
        {"all NUL bytes", std::string(4096, '\0')},
        {"binary garbage", garbage(65536, 7)},
        {"byte-order mark", "\xEF\xBB\xBF" + good, 0},
        {"CRLF line ends", replaceAll(good, "\n", "\r\n"), 0},
        {"a line of 1 MiB", good + "[junk]\nkey=" + std::string(1 << 20, 'x') + "\n", 0},
        {"unterminated section header", "[firstuse\ninitialized=1\n[stats\nTotalPunches=5\n"},
        {"duplicate sections and keys",
         good + "[stats]\nTotalPunches=4\nTotalPunches=6\n[rate]\nratetrigger=1\n", 6},
        {"sound names that look like paths",
         replaceAll(replaceAll(good, "sndBoxingStartOfRound", "../../etc/passwd"),
                    "sndBoxingEndOfRound", "/dev/zero"),
         0},
        {"display settings outside their values",
         replaceAll(replaceAll(good, "\nSeconds=0", "\nSeconds=1e308"), "\nShowCall=1",
                    "\nShowCall=-inf"),
         0},
        {"10 MB of keys",
         good + "[junk]\n" +
             [] {
                 std::string keys;
                 for (int i = 0; keys.size() < 10'000'000; ++i)
                     keys += "key" + std::to_string(i) + "=" + std::string(80, 'v') + "\n";
                 return keys;
             }(),
         0},
    };
    // Punches are counted 0 … 999999999; no number at all reads as the default
    // 999. A volume outside 0 … 100, or none, reads as 100.
    struct Number {
        const char* value;
        double punches, volume;
    };
    const Number numbers[] = {
        {"nan", 999, 100},
        {"inf", 999'999'999, 100},
        {"-inf", 0, 100},
        {"1e308", 999'999'999, 100},
        {"-1", 0, 100},
        {"2.5", 2.5, 2.5},
        {"99999999999999999999", 999'999'999, 100},
    };
    for (const Number& n : numbers)
        files.push_back({std::string("every number ") + n.value, withEveryNumber(good, n.value),
                         n.punches, n.volume});
    return files;
}

void PrintTo(const Hostile& h, std::ostream* out) { *out << h.name; }

class HostileFile : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileFile, StartsRunsAWorkoutAndWritesWithoutGrowing) {
    const Hostile& h = GetParam();
    MemoryFileSystem fs;
    fs.put(kFile, h.bytes);
    TestApp app(kDir, fs);
    app.startUp();
    if (!std::isnan(h.punches)) {
        EXPECT_EQ(app.st().varTotalPunches, h.punches);
    }
    if (!std::isnan(h.volume)) {
        EXPECT_EQ(app.st().varMasterVolume, h.volume);
        EXPECT_EQ(app.st().varVoiceVolume, h.volume);
        EXPECT_EQ(app.st().varCuesVolume, h.volume);
    }

    // A short workout on the main screen, started as a finger would.
    if (app.screenId() != ScreenId::rmMain) {
        app.rt().gotoScreen(screenIndex(ScreenId::rmMain));
        app.runFrames(1);
    }
    spaceDown(app);
    spaceUp(app);
    app.runFrames(60 * 40);
    app.runFrames(3, 5000);  // and a few long frames

    // The file reaches a size and keeps it, however often it is saved.
    std::size_t size = 0;
    for (int i = 1; i <= 1000; ++i) {
        app.st().varTotalRounds = i % 2 ? 1 : 2;  // every even save stores 2
        scrWriteIni(app.ctx());
        if (i == 2) size = fs.contents(kFile)->size();
    }
    EXPECT_EQ(fs.contents(kFile)->size(), size);
    // And it is a file the app can start from again.
    TestApp again(kDir, fs);
    again.startUp();
    EXPECT_EQ(again.st().varTotalRounds, 2);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFile, ::testing::ValuesIn(hostileFiles()),
                         [](const ::testing::TestParamInfo<Hostile>& info) {
                             std::string name;
                             for (char c : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// A file whose first 3 KB were overwritten by random bytes while the app
// ran: its first section and the general keys are lost, the statistics and
// the later workout records are whole. The next start keeps what is whole
// (it is no first use), gives first-use values to what was lost, and its
// next store leaves none of the random bytes in the file.
TEST(DamagedFile, KeepsWhatCanStillBeReadWhenItsFirstSectionIsLost) {
    MemoryFileSystem fs;
    {
        TestApp app(kDir, fs);
        app.startUp();
        app.st().varTotalMinutes = 1.33;
        app.st().varTotalPunches = 57;
        app.st().varRoundQuantity = 4;
        scrWriteIni(app.ctx());
        app.ini().open("vnt.ini");
        app.ini().writeReal("workoutdata20", "shout_1", 2);
        app.ini().close();
    }
    std::string bytes = *fs.contents(kFile);
    ASSERT_GT(bytes.size(), 20000u);
    bytes.replace(0, 3000, garbage(3000, 11));
    ASSERT_EQ(bytes.find("[firstuse]"), std::string::npos);
    ASSERT_EQ(bytes.find("RoundQuantity="), std::string::npos) << "the fixture's damage reaches it";
    fs.put(kFile, bytes);

    TestApp app(kDir, fs);
    app.startUp();
    EXPECT_DOUBLE_EQ(app.st().varTotalMinutes, 1.33);
    EXPECT_EQ(app.st().varTotalPunches, 57);
    EXPECT_EQ(app.st().varRoundQuantity, 3) << "a lost key takes its first-use value";
    scrWriteIni(app.ctx());
    const std::string stored = *fs.contents(kFile);
    const platform::IniDocument doc = platform::IniDocument::parse(stored);
    EXPECT_EQ(doc.get("workoutdata20", "shout_1"), "2") << "a whole record is kept";
    EXPECT_EQ(doc.get("firstuse", "initialized"), "1");
    EXPECT_EQ(doc.serialize(), stored);
    const bool text = std::ranges::none_of(stored, [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\n') || u == 0x7F;
    });
    EXPECT_TRUE(text) << "no control byte of the damage is kept";
    EXPECT_LT(stored.size(), bytes.size() + 1000) << "the damage is not carried along";
}

}  // namespace
}  // namespace vantora
