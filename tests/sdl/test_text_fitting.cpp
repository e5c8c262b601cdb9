// Texts in their controls with the real fonts (SDL backend, dummy video
// driver): the longest sound names stay clear of their field's chevron, and
// the main screen's fields and labels keep huge numbers and long words inside
// their boxes. The frame the app drew is replayed and every text measured as
// the SDL renderer measures it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app_state.hpp"
#include "base/pictures.hpp"
#include "base/screen_id.hpp"
#include "cues/cue_rows.hpp"
#include "engine/draw_list.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "sdl/sdl_app_fixture.hpp"

namespace {

namespace platform = vantora::platform;
using platform::Font;
using platform::Rect;
using platform::Size;

struct Text {
    Font font;
    double scale;
    std::string text;
    double x, y;
};

// Keeps the texts of a replayed frame, measured by the real renderer.
class TextRecorder : public platform::Renderer {
public:
    explicit TextRecorder(platform::Renderer& measure) : measure_(measure) {}
    void beginFrame(const platform::View&) override {}
    void drawPicture(std::string_view, int, double, double) override {}
    void drawText(Font font, std::string_view text, double x, double y, double) override {
        texts.push_back({font, 1, std::string(text), x, y});
    }
    Size measureText(Font font, std::string_view text, double wrap) override {
        return measure_.measureText(font, text, wrap);
    }
    void drawScaledText(Font font, double scale, std::string_view text, double x,
                        double y) override {
        texts.push_back({font, scale, std::string(text), x, y});
    }
    Size measureScaledText(Font font, double scale, std::string_view text) override {
        return measure_.measureScaledText(font, scale, text);
    }
    double lineHeight(Font font) override { return measure_.lineHeight(font); }
    void fillRect(const Rect&, platform::Color) override {}
    void outlineRect(const Rect&, platform::Color) override {}
    Size pictureSize(std::string_view picture) override { return measure_.pictureSize(picture); }
    void endFrame() override {}

    std::vector<Text> texts;

private:
    platform::Renderer& measure_;
};

class TextFittingOnSdl : public vantora::sdltest::AppOnSdlTest {
protected:
    TextFittingOnSdl() : AppOnSdlTest(1000.0 / 60) {}
    void SetUp() override { startAppToMain(); }

    std::vector<Text> lastFrameTexts() {
        TextRecorder recorder(backend_->sdlRenderer());
        backend_->drawList().replayDrawn(recorder);
        return recorder.texts;
    }

    // The text `text` of the last frame lies within the part of `control`'s
    // picture that its margins leave free, or within `room` for a control
    // without a picture of its own.
    void expectInside(const std::string& text, const char* control) {
        const platform::Control* c = runtime_->first(control);
        ASSERT_NE(c, nullptr) << control;
        Rect room = runtime_->bounds(*c);
        if (const vantora::PictureDef* def = vantora::findPicture(c->picture)) {
            room.x += def->textLeft;
            room.w -= def->textLeft + def->textRight;
        }
        bool found = false;
        for (const Text& t : lastFrameTexts()) {
            if (t.text != text) continue;
            found = true;
            const Size size = backend_->sdlRenderer().measureScaledText(t.font, t.scale, t.text);
            EXPECT_GE(t.x, room.x - 1e-9) << text << " in " << control;
            EXPECT_LE(t.x + size.w, room.x + room.w + 1e-9) << text << " in " << control;
            EXPECT_GE(t.y, room.y - 1e-9) << text << " in " << control;
            EXPECT_LE(t.y + size.h, room.y + room.h + 1e-9) << text << " in " << control;
        }
        EXPECT_TRUE(found) << text << " was not drawn";
    }
};

// Every sound field with the longest names there are, one after another in
// the end-of-round warning's field, the others beside them.
TEST_F(TextFittingOnSdl, TheLongestSoundNamesStayClearOfTheChevron) {
    vantora::AppState& st = app_->state();
    st.varStartOfRoundSound = "sndSteelDrumStartOfRound";
    st.varEndOfRoundSound = "sndGuitarEndOfRound";
    st.varEndOfRestWarningSound = "sndGuitarEndOfRestWarning";
    st.varRepeatingChimeSound = "sndGuitarRepeatingChime";
    const std::pair<const char*, const char*> shown[] = {
        {"sndBoxingEndOfRoundWarning", "Boxing - End Round Warning"},
        {"sndGuitarEndOfRoundWarning", "Guitar - End Round Warning"},
        {"sndSteelDrumEndOfRoundWarning", "Organ - End Round Warning"}};
    for (const auto& [sound, display] : shown) {
        st.varEndOfRoundWarningSound = sound;
        runtime_->gotoScreen(vantora::screenIndex(vantora::ScreenId::rmSettings));
        runFrames(2);
        expectInside(display, "objEndOfRoundWarningSelection");
        expectInside("Organ - Start of Round", "objStartOfRoundSoundSelection");
        expectInside("Guitar - End of Round", "objEndOfRoundSoundSelection");
        expectInside("Guitar - End Rest Warning", "objEndOfRestWarningSelection");
        expectInside("Guitar - Repeating Chime", "objRepeatingChimeSelection");
    }
}

TEST_F(TextFittingOnSdl, HugeRoundsAndTheFieldLabelsStayInsideTheMainScreensBoxes) {
    app_->state().varRoundQuantity = 99999999;
    runFrames(2);
    expectInside("99999999", "objRoundQuantity");
    expectInside("Round 1 of 99999999", "objRoundNumber");
    expectInside("Round Length", "objLabelRoundLength");
    expectInside("Rest Length", "objLabelRestLength");
    expectInside("Rounds", "objLabelRounds");
    expectInside("Intensity", "objLabelIntensity");
}

}  // namespace
