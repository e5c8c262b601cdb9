// The table of sound families kept in step with the cue table, whatever rows
// either gains: every family's sound stands in its own cue's column, and every
// picker offers exactly its cue's sound of each family in the family table's
// order, its lead family (if any) first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cues/cue_rows.hpp"
#include "cues/cue_sounds.hpp"
#include "cues/sound_pickers.hpp"

namespace vantora {
namespace {

bool isFamily(std::string_view name) {
    for (const SoundFamily& family : soundFamilies())
        if (family.name == name) return true;
    return false;
}

class CueColumn : public ::testing::TestWithParam<std::size_t> {
protected:
    const CueRow& row() const { return kCueRows[GetParam()]; }
    const CueSound& soundOf(const SoundFamily& family) const { return family.sounds[GetParam()]; }
};

std::string columnName(const ::testing::TestParamInfo<std::size_t>& info) {
    return std::string(kCueRows[info.param].soundType);
}

// A sound in another cue's column would be offered on the wrong picker.
TEST_P(CueColumn, HoldsEachFamilysSoundOfThisCue) {
    for (const SoundFamily& family : soundFamilies())
        EXPECT_EQ(soundOf(family).name,
                  "snd" + std::string(family.name) + std::string(row().soundType));
}

// A misspelt family name would quietly put the picker back in table order.
TEST_P(CueColumn, ItsPickerNamesFamiliesOfTheTable) {
    for (std::string_view name : {row().picker.leadFamily, row().picker.twiceListedFamily})
        EXPECT_TRUE(name.empty() || isFamily(name)) << name;
}

TEST_P(CueColumn, ItsPickerListsEveryFamilyOnceInOrder) {
    const SoundPickerDef* picker = soundPickerOf(row().pickerScreen);
    ASSERT_NE(picker, nullptr);
    std::vector<std::string_view> expected;
    for (const SoundFamily& family : soundFamilies())
        if (family.name == row().picker.leadFamily) expected.push_back(soundOf(family).name);
    for (const SoundFamily& family : soundFamilies()) {
        if (family.name == row().picker.leadFamily) continue;
        expected.push_back(soundOf(family).name);
    }
    // The twice-listed family's second entry stands right under its first.
    std::vector<std::string_view> listed;
    for (std::string_view name : picker->entries)
        if (listed.empty() || listed.back() != name) listed.push_back(name);
    EXPECT_EQ(listed, expected);
    const std::size_t twice = row().picker.twiceListedFamily.empty() ? 0 : 1;
    EXPECT_EQ(picker->entries.size(), expected.size() + twice);
}

std::vector<std::size_t> everyCue() {
    std::vector<std::size_t> cues;
    for (std::size_t i = 0; i < kCueRows.size(); ++i) cues.push_back(i);
    return cues;
}

INSTANTIATE_TEST_SUITE_P(EveryCue, CueColumn, ::testing::ValuesIn(everyCue()), columnName);

}  // namespace
}  // namespace vantora
