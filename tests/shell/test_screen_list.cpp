// The screen list: the names its identifiers give.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/screen_id.hpp"

namespace vantora {
namespace {

TEST(ScreenList, NamesTheNineteenScreensInListOrder) {
    const std::vector<std::string_view> expected{
        "rmMain",
        "rmSettings",
        "rmEdit",
        "rmHelp",
        "rmInitial",
        "rmShare",
        "rmStats",
        "rmRate",
        "rmWorkoutParameterSet",
        "rmSelectWorkout",
        "rmNumberPicker",
        "rmRoundStartSoundSelector",
        "rmRoundEndSoundSelector",
        "rmRoundWarningSoundSelector",
        "rmRestWarningSoundSelector",
        "rmRepeatingChimeSoundSelector",
        "rmEndOfRoundWarningTime",
        "rmEndOfRestWarningTime",
        "rmRepeatingChimeTime",
    };
    EXPECT_EQ(std::vector<std::string_view>(kScreenNames.begin(), kScreenNames.end()), expected);
    EXPECT_EQ(screenName(ScreenId::rmRepeatingChimeTime), "rmRepeatingChimeTime");
    EXPECT_EQ(screenAt(18), ScreenId::rmRepeatingChimeTime);
    EXPECT_FALSE(screenAt(19).has_value());
    EXPECT_FALSE(screenAt(-1).has_value());
}

}  // namespace
}  // namespace vantora
