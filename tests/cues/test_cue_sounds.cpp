// The cue sound catalogue: the display text of every cue sound, built here
// from the naming pattern rather than copied, and the names that show
// "Not Found".
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/sound_table.hpp"
#include "base/sounds.hpp"
#include "cues/cue_sounds.hpp"

namespace vantora {
namespace {

struct DisplayCase {
    std::string name;
    std::string shown;
};

std::ostream& operator<<(std::ostream& out, const DisplayCase& c) { return out << c.name; }

// "snd", the family and the cue; shown as the family word, " - " and the cue
// words, with SteelDrum shown as Organ.
std::vector<DisplayCase> patternCases() {
    const std::pair<const char*, const char*> families[] = {
        {"Boxing", "Boxing"}, {"Guitar", "Guitar"}, {"Piano", "Piano"}, {"SteelDrum", "Organ"}};
    const std::pair<const char*, const char*> cues[] = {{"StartOfRound", "Start of Round"},
                                                        {"EndOfRound", "End of Round"},
                                                        {"EndOfRoundWarning", "End Round Warning"},
                                                        {"EndOfRestWarning", "End Rest Warning"},
                                                        {"RepeatingChime", "Repeating Chime"}};
    std::vector<DisplayCase> cases{{"sndButton", "Button"}};
    for (const auto& [family, familyWord] : families)
        for (const auto& [cue, cueWords] : cues)
            cases.push_back(
                {std::string("snd") + family + cue, std::string(familyWord) + " - " + cueWords});
    return cases;
}

class CatalogueDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(CatalogueDisplay, ShowsItsText) {
    EXPECT_EQ(scrGetSoundDisplay(GetParam().name), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(EverySound, CatalogueDisplay, ::testing::ValuesIn(patternCases()));

class OutsideTheCatalogue : public ::testing::TestWithParam<const char*> {};

TEST_P(OutsideTheCatalogue, ShowsNotFound) {
    EXPECT_EQ(scrGetSoundDisplay(GetParam()), "Not Found");
}

// Fallback names of the settings reader, a shout sound, near misses of real
// names (the whole name must match) and nothing at all.
INSTANTIATE_TEST_SUITE_P(Names, OutsideTheCatalogue,
                         ::testing::Values("snd3ABeeps", "sndAAFBeeps", "sndThreeSnare",
                                           "sndRestOver", "sndRepeatingChimeA", "sndNone",
                                           "sndBoxingStartOfRoun", "sndBoxingStartOfRoundX",
                                           "sndboxingstartofround", "BoxingStartOfRound",
                                           "sndOrganStartOfRound", ""));

TEST(CueSoundCatalogue, HoldsExactlyTheClickAndTheFourFamilies) {
    std::set<std::string> expected, held;
    for (const DisplayCase& c : patternCases()) expected.insert(c.name);
    for (const CueSound& s : cueSoundCatalogue()) held.emplace(s.name);
    EXPECT_EQ(held, expected);
    EXPECT_EQ(cueSoundCatalogue().size(), expected.size()) << "a name stands twice";
}

// A cue sound that playback does not know would be dropped silently.
TEST(CueSoundCatalogue, EverySoundIsPlayable) {
    for (const CueSound& s : cueSoundCatalogue()) EXPECT_TRUE(isKnownSound(s.name)) << s.name;
}

}  // namespace
}  // namespace vantora
