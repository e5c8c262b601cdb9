// Texts placed in their controls keep to the part of the picture their
// margins leave free: a text too big for it is drawn smaller, never beyond
// it and never over a chevron; a text that fits keeps its font's size and
// its place.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "base/pictures.hpp"
#include "base/text_placement.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using platform::Font;
using testing::TestApp;

enum class Placement { Centred, LeftJustified };

struct FitCase {
    const char* name;
    const char* picture;
    Font font;
    const char* text;
    Placement placement;
    bool fits;  // at the font's own size
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) { return out << c.name; }

class TextFitting : public ::testing::TestWithParam<FitCase> {
protected:
    void SetUp() override {
        app.startUp();
        app.runFrames(1);
    }

    // The case's text drawn by a control showing the case's picture.
    const platform::headless::DrawnText& drawn() {
        const FitCase& c = GetParam();
        platform::Control& probe = app.rt().create<platform::Control>("probe");
        probe.x = 40;
        probe.y = 300;
        probe.picture = c.picture;
        auto& renderer = app.backend().renderer;
        renderer.texts.clear();
        if (c.placement == Placement::Centred)
            scrDrawOnCenter(app.ctx(), probe, c.font, c.text);
        else
            scrDrawLeftJustified(app.ctx(), probe, c.font, c.text);
        EXPECT_EQ(renderer.texts.size(), 1u);
        return renderer.texts.back();
    }

    TestApp app;
};

TEST_P(TextFitting, TheDrawnTextLiesInsideTheFreePartOfItsPicture) {
    const FitCase& c = GetParam();
    const PictureDef& def = *findPicture(c.picture);
    const auto& t = drawn();
    EXPECT_EQ(t.text, c.text);
    EXPECT_EQ(t.font, c.font);
    const platform::Size size = app.backend().renderer.measureScaledText(t.font, t.scale, t.text);
    const double left = 40 + def.textLeft, right = 40 + def.w - def.textRight;
    EXPECT_GE(t.x, left - 1e-9);
    EXPECT_LE(t.x + size.w, right + 1e-9);
    EXPECT_GE(t.y, 300 - 1e-9);
    EXPECT_LE(t.y + size.h, 300 + def.h + 1e-9);

    if (c.fits) {
        EXPECT_EQ(t.scale, 1) << "a text that fits keeps its size";
        const double x =
            c.placement == Placement::Centred ? 40 + (def.w - size.w) / 2 : 40 + def.w * 0.05;
        EXPECT_DOUBLE_EQ(t.x, x) << "and its place";
        return;
    }
    EXPECT_LT(t.scale, 1);
    // No smaller than it must be: it fills the free width or the height.
    const double room = right - t.x;
    EXPECT_TRUE(size.w > 0.99 * room || size.h > 0.99 * def.h)
        << size.w << " × " << size.h << " in " << room << " × " << def.h;
}

INSTANTIATE_TEST_SUITE_P(
    TextPlacement, TextFitting,
    ::testing::Values(
        FitCase{"HugeRoundsInAParameterField", "sprRoundLength", Font::Medium, "99999999",
                Placement::Centred, false},
        FitCase{"HugeRoundsInTheRoundsBox", "sprAddSubBox", Font::Medium, "99999999",
                Placement::Centred, false},
        FitCase{"HugeRoundCounter", "sprRoundNumber", Font::Medium, "Round 1 of 1000000000000000",
                Placement::Centred, false},
        FitCase{"LongSoundNameBesideTheChevron", "sprSoundSelection", Font::Small,
                "Boxing - End Round Warning - Long", Placement::Centred, false},
        FitCase{"LongShoutNameBesideTheChevron", "sprSoundSelection", Font::Small,
                "Jab, Cross, Lead Hook, Rear Uppercut", Placement::LeftJustified, false},
        FitCase{"LongTwoLineNameBesideTheChevron", "sprWorkoutName", Font::Small,
                "Kickboxing Combinations, Movement and Footwork#for the Ring", Placement::Centred,
                false},
        FitCase{"ThreeLinesTooTallForAParameterField", "sprRoundLength", Font::Medium, "1#2#3",
                Placement::Centred, false},
        FitCase{"ShortRounds", "sprRoundLength", Font::Medium, "3", Placement::Centred, true},
        FitCase{"ShortSoundName", "sprSoundSelection", Font::Small, "Boxing - End Round Warning",
                Placement::Centred, true},
        FitCase{"ShortWorkoutRow", "sprWorkoutName", Font::Small, "Boxing",
                Placement::LeftJustified, true},
        FitCase{"RoundTimer", "sprRoundTimer", Font::Large, "99:59", Placement::Centred, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Centred in the whole picture as long as that keeps clear of the chevron;
// a text that would reach it moves left, at its own size.
TEST(TextPlacement, ACentredTextThatWouldReachTheChevronMovesAwayFromIt) {
    TestApp app;
    app.startUp();
    platform::Control& probe = app.rt().create<platform::Control>("probe");
    probe.picture = "sprSoundSelection";
    const PictureDef& def = *findPicture(probe.picture);
    auto& renderer = app.backend().renderer;
    // Wider than the picture less twice the chevron's margin, narrower than
    // the part left of the chevron.
    const std::string text(27, 'x');
    const double w = renderer.measureText(Font::Small, text, 0).w;
    ASSERT_GT(w, def.w - 2 * def.textRight);
    ASSERT_LT(w, def.w - def.textLeft - def.textRight);
    renderer.texts.clear();
    scrDrawOnCenter(app.ctx(), probe, Font::Small, text);
    ASSERT_EQ(renderer.texts.size(), 1u);
    EXPECT_EQ(renderer.texts[0].scale, 1);
    EXPECT_DOUBLE_EQ(renderer.texts[0].x + w, def.w - def.textRight);
}

// A control without a picture of the table has no margins: its size alone
// bounds the text, and without a size nothing is fitted.
TEST(TextPlacement, AControlOfItsOwnSizeFitsToItAndOneWithoutASizeDoesNot) {
    TestApp app;
    app.startUp();
    platform::Control& probe = app.rt().create<platform::Control>("probe");
    probe.x = 100;
    auto& renderer = app.backend().renderer;
    const char* text = "Round Length";
    renderer.texts.clear();
    scrDrawOnCenter(app.ctx(), probe, Font::Small, text);
    probe.sizeOverride = platform::Size{100, 40};
    scrDrawOnCenter(app.ctx(), probe, Font::Small, text);
    ASSERT_EQ(renderer.texts.size(), 2u);
    EXPECT_EQ(renderer.texts[0].scale, 1);
    const auto& fitted = renderer.texts[1];
    EXPECT_LT(fitted.scale, 1);
    EXPECT_DOUBLE_EQ(fitted.x, 100);
    EXPECT_DOUBLE_EQ(renderer.measureScaledText(Font::Small, fitted.scale, text).w, 100);
}

// A hand-edited file with 99999999 rounds: the main screen's rounds field and
// round counter keep their texts inside their boxes.
TEST(TextPlacement, HugeRoundsFromTheSettingsFileStayInTheMainScreensBoxes) {
    TestApp app;
    app.startUp();
    app.st().varRoundQuantity = 99999999;
    app.runFrames(1);
    auto& renderer = app.backend().renderer;
    for (const auto& [control, text] : {std::pair{"objRoundQuantity", "99999999"},
                                        std::pair{"objRoundNumber", "Round 1 of 99999999"}}) {
        const auto* t = app.drawnText(text);
        ASSERT_NE(t, nullptr) << text;
        const platform::Control& c = *app.rt().first(control);
        const platform::Rect box = app.rt().bounds(c);
        const PictureDef& def = *findPicture(c.picture);
        const platform::Size size = renderer.measureScaledText(t->font, t->scale, t->text);
        EXPECT_GE(t->x, box.x + def.textLeft) << text;
        EXPECT_LE(t->x + size.w, box.x + box.w - def.textRight + 1e-9) << text;
    }
}

}  // namespace
}  // namespace vantora
