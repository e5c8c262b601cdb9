// The screen list: the names its identifiers give, the table rows its
// screens are built from, looked up as the screens are registered, and the
// view scaling's exceptions, which are properties of its screens.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/screens.hpp"
#include "base/app_state.hpp"
#include "base/context.hpp"
#include "base/view_scaling.hpp"
#include "cues/cue_screens.hpp"
#include "platform/headless/headless_backend.hpp"
#include "support/screen_printing.hpp"
#include "support/temp_dir.hpp"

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
        "rmVolume",
        "rmHistory",
    };
    EXPECT_EQ(std::vector<std::string_view>(kScreenNames.begin(), kScreenNames.end()), expected);
    ASSERT_EQ(screenList().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(screenName(screenList()[i].id), expected[i]) << "position " << i;
    EXPECT_EQ(screenName(ScreenId::rmRepeatingChimeTime), "rmRepeatingChimeTime");
    EXPECT_EQ(screenAt(18), ScreenId::rmRepeatingChimeTime);
    EXPECT_EQ(screenAt(19), ScreenId::rmVolume);
    EXPECT_EQ(screenAt(20), ScreenId::rmHistory);
    EXPECT_FALSE(screenAt(21).has_value());
    EXPECT_FALSE(screenAt(-1).has_value());
}

// A bare runtime, without the app's screens.
class BareRuntime : public ::testing::Test {
protected:
    testing::TempDir dir;
    platform::headless::HeadlessBackend backend{dir.path()};
    AppState st;
    Context ctx{st, backend.runtime(), backend.services(), {}, {}, {}};  // no sounds, no links
};

struct BrokenListCase {
    const char* name;
    ScreenEntry entry;
    std::vector<std::string> saying;  // what the message says
};

void PrintTo(const BrokenListCase& c, std::ostream* out) { *out << c.name; }

class BrokenList : public BareRuntime, public ::testing::WithParamInterface<BrokenListCase> {};

// A screen that would be built from a table row that is not there stops the
// registration, before any frame, with a message that names the screen and
// the table; it never becomes an empty screen.
TEST_P(BrokenList, StopsTheRegistrationWithAMessage) {
    const BrokenListCase& c = GetParam();
    const ScreenEntry list[] = {c.entry};
    try {
        registerScreens(ctx, list);
        FAIL() << "registered";
    } catch (const std::logic_error& e) {
        for (const std::string& words : c.saying)
            EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
    }
    EXPECT_EQ(ctx.rt.screenCount(), 0) << "no screen was added";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BrokenList,
    ::testing::Values(BrokenListCase{"NoPickerRow",
                                     {ScreenId::rmMain, soundPickerScreen, nullptr, -1,
                                      ScreenView::Fitted, WayOut::Own},
                                     {"rmMain", "sound picker table"}},
                      BrokenListCase{"NoTimeScreenRow",
                                     {ScreenId::rmMain, cueTimeScreen, nullptr, -1,
                                      ScreenView::Fitted, WayOut::Own},
                                     {"rmMain", "cue time screen table"}},
                      BrokenListCase{"OutOfPlace",
                                     {ScreenId::rmRoundStartSoundSelector, soundPickerScreen,
                                      nullptr, -1, ScreenView::Fitted, WayOut::Own},
                                     {"rmRoundStartSoundSelector", "out of its place"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The view scaling fits the screens the list marks as fitted, wherever they
// stand, and leaves the others and the screens past the list as they are.
TEST_F(BareRuntime, TheListDecidesWhichViewsAreFitted) {
    constexpr auto empty = [](ScreenId) -> ScreenCreate { return [](Context&) {}; };
    const ScreenEntry list[] = {
        {ScreenId::rmMain, empty, nullptr, -1, ScreenView::AsDesigned, WayOut::Own},
        {ScreenId::rmSettings, empty, nullptr, -1, ScreenView::Fitted, WayOut::Own},
        {ScreenId::rmEdit, empty, nullptr, -1, ScreenView::Fitted, WayOut::Own},
    };
    registerScreens(ctx, list);
    ctx.rt.addScreen({});
    const platform::View fitted = fittedView({540, 1200});
    setFittedViews(ctx.rt, fitted);
    EXPECT_EQ(ctx.rt.view(0), platform::View{}) << "kept as designed";
    EXPECT_EQ(ctx.rt.view(1), fitted);
    EXPECT_EQ(ctx.rt.view(2), fitted);
    EXPECT_EQ(ctx.rt.view(3), platform::View{}) << "past the list";
}

TEST(ScreenList, OnlyTheStartUpScreenKeepsItsDesignedView) {
    for (const ScreenEntry& e : screenList())
        EXPECT_EQ(e.view == ScreenView::AsDesigned, e.id == ScreenId::rmInitial)
            << screenName(e.id);
}

}  // namespace
}  // namespace vantora
