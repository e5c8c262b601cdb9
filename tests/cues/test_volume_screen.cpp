// The volume screen and the volumes: reached from the timer settings, each
// volume changed by its − and +, by the keys of a spin button and by the
// wheel, in steps of 5 within 0 … 100, with a sample of its sounds (not one
// for every change of a quick run); the gains the audio service gets and the
// sounds each volume turns, kept across a restart; and the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/sounds.hpp"
#include "cues/volume_controls.hpp"
#include "platform/input.hpp"
#include "support/test_app.hpp"
#include "support/workout_setup.hpp"

namespace vantora {
namespace {

using platform::Key;
using platform::SoundBus;
using platform::Volumes;
using testing::TestApp;
using S = AppState;

// The controls of each row, top to bottom, and what its sample is.
struct RowCase {
    const char* name;
    double S::*volume;
    const char* sub;
    const char* value;
    const char* add;
    SoundBus sampleBus;
};

const RowCase kRows[] = {
    {"AllSounds", &S::varMasterVolume, "objVolumeSub0", "objVolumeValue0", "objVolumeAdd0",
     SoundBus::Cues},
    {"Voice", &S::varVoiceVolume, "objVolumeSub1", "objVolumeValue1", "objVolumeAdd1",
     SoundBus::Voice},
    {"Cues", &S::varCuesVolume, "objVolumeSub2", "objVolumeValue2", "objVolumeAdd2",
     SoundBus::Cues},
};

void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

// The app on the volume screen, reached from the settings by its field.
class VolumeScreen : public ::testing::TestWithParam<RowCase> {
protected:
    void SetUp() override {
        app.startUp();
        app.open(ScreenId::rmSettings);
        app.tap("objVolumeField");
        app.runFrames(1);
        ASSERT_EQ(app.screenId(), ScreenId::rmVolume);
        app.clearSounds();
    }
    double volume() { return app.st().*GetParam().volume; }
    const std::vector<platform::headless::PlayedSound>& played() {
        return app.backend().audio.played;
    }
    // The gain the audio service has for the row's volume alone.
    double gain() {
        const Volumes v = app.backend().audio.volumes;
        const RowCase& c = GetParam();
        return c.volume == &S::varMasterVolume  ? v.master
               : c.volume == &S::varVoiceVolume ? v.voice
                                                : v.cues;
    }
    std::string spokenName() { return app.rt().first(GetParam().value)->access().name; }
    std::string stored() {
        const char* key = GetParam().volume == &S::varMasterVolume  ? "Master"
                          : GetParam().volume == &S::varVoiceVolume ? "Voice"
                                                                    : "Cues";
        return app.iniValue("volume", key).value_or("missing");
    }

    TestApp app;
};

TEST_P(VolumeScreen, MinusByTouchStepsDownWithASampleStoredAndHeard) {
    app.tap(GetParam().sub);
    EXPECT_EQ(volume(), 95);
    EXPECT_DOUBLE_EQ(gain(), 0.95);
    EXPECT_EQ(stored(), "95");
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].bus, GetParam().sampleBus);
    EXPECT_DOUBLE_EQ(played()[0].gain, 0.95) << "the sample plays at the new volume";
    EXPECT_EQ(app.textsIn(GetParam().value), std::vector<std::string>{"95"});
}

// At the top + cannot go on: the value stays, and the click takes the press.
TEST_P(VolumeScreen, PlusAtTheTopStaysWithAClick) {
    app.tap(GetParam().add);
    EXPECT_EQ(volume(), 100);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
}

// The keys of a spin button: Down and Up by 5, Home to 0 (silence), End back.
TEST_P(VolumeScreen, TheKeysStepItAsASpinButton) {
    app.tabTo(spokenName());
    app.pressKey(Key::Down);
    EXPECT_EQ(volume(), 95);
    app.pressKey(Key::Home);
    EXPECT_EQ(volume(), 0);
    EXPECT_DOUBLE_EQ(gain(), 0);
    app.pressKey(Key::PageUp);
    EXPECT_EQ(volume(), 50);
    EXPECT_DOUBLE_EQ(gain(), 0.5);
    app.pressKey(Key::End);
    EXPECT_EQ(volume(), 100);
    const platform::Control* value = app.rt().first(GetParam().value);
    const platform::Access a = value->access();
    EXPECT_EQ(a.role, platform::Role::SpinButton);
    EXPECT_EQ(a.step, 5);
    EXPECT_EQ(a.max, 100);
    EXPECT_EQ(a.valueText, "100");
}

// The wheel over the number: toward the user it goes down, away up.
TEST_P(VolumeScreen, TheWheelStepsIt) {
    app.wheelOver(GetParam().value, {1, 1, 1});
    EXPECT_EQ(volume(), 85);
    app.wheelOver(GetParam().value, {-1});
    EXPECT_EQ(volume(), 90);
}

// Twenty changes on twenty frames in a row (a key held down, a trackpad):
// the first is heard at once, then at most one sample a third of a second,
// the last of them at the value reached.
TEST_P(VolumeScreen, AQuickRunOfChangesPlaysFewSamples) {
    app.tabTo(spokenName());
    for (int i = 0; i < 20; ++i) {
        app.keyDown(Key::Down);
        app.keyUp(Key::Down);
    }
    app.runFrames(2 * VolumeSample::kGapFrames);
    EXPECT_EQ(volume(), 0);
    std::vector<double> gains;
    for (const auto& p : played())
        if (p.name != "sndButton") gains.push_back(p.gain);
    ASSERT_GE(gains.size(), 2u);
    EXPECT_LE(gains.size(), 4u) << "40 frames of changes, a sample each third of a second";
    EXPECT_DOUBLE_EQ(gains.front(), 0.95);
    EXPECT_DOUBLE_EQ(gains.back(), 0);
}

TEST_P(VolumeScreen, IsKeptAcrossARestart) {
    app.tap(GetParam().sub);
    app.tap(GetParam().sub);
    TestApp again(app.settingsDirectory());
    again.startUp();
    EXPECT_EQ(again.st().*GetParam().volume, 90);
    const Volumes v = again.backend().audio.volumes;
    EXPECT_DOUBLE_EQ(v.master * v.voice * v.cues, 0.9) << "the start-up sets the gains";
}

INSTANTIATE_TEST_SUITE_P(Rows, VolumeScreen, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The back key, and the back button where the device has no back gesture,
// return to the settings, whose field shows the new volumes.
TEST(VolumeScreenWayBack, ReturnsToTheSettingsShowingTheVolumes) {
    TestApp app;
    app.startUp();
    app.open(ScreenId::rmSettings);
    app.tap("objVolumeField");
    app.runFrames(1);
    ASSERT_EQ(app.rt().count("objBackButton"), 1);
    app.tap("objVolumeSub1");
    app.tap("objVolumeSub2");
    app.tap("objVolumeSub2");
    app.back();
    app.runFrames(2);
    ASSERT_EQ(app.screenId(), ScreenId::rmSettings);
    EXPECT_EQ(app.textsIn("objVolumeField"),
              std::vector<std::string>{"All 100 · Voice 95 · Cues 90"});
    EXPECT_EQ(app.rt().first("objVolumeField")->access().name,
              "Volume All 100 · Voice 95 · Cues 90");
}

// Every sound plays through its own volume: the calls through the voice's,
// the cues and the click through the cues', all under the master volume.
TEST(Volumes, EachSoundOfAWorkoutPlaysThroughItsBus) {
    TestApp app;
    app.startUp();
    app.st().varMasterVolume = 50;
    app.st().varVoiceVolume = 40;
    app.st().varCuesVolume = 80;
    app.st().varIntensity = 9.9;
    applyVolumes(app.ctx());
    testing::spaceDown(app);
    testing::spaceUp(app);
    app.runFrames(60 * 30);
    bool call = false, cue = false;
    for (const auto& p : app.backend().audio.played) {
        const bool isCall = soundBus(app.ctx(), p.name) == SoundBus::Voice;
        EXPECT_EQ(p.bus, isCall ? SoundBus::Voice : SoundBus::Cues) << p.name;
        EXPECT_DOUBLE_EQ(p.gain, isCall ? 0.2 : 0.4) << p.name;
        (isCall ? call : cue) = true;
    }
    EXPECT_TRUE(call && cue) << "the workout played a call and a cue";
}

// A file of a version without volumes plays everything at full volume, and
// its next store holds them.
TEST(Volumes, AFileWithoutThemPlaysAtFullVolume) {
    TestApp first;
    first.startUp();
    std::string text = first.iniText();
    const std::string section = "[volume]\nMaster=100\nVoice=100\nCues=100\n";
    const auto at = text.find(section);
    ASSERT_NE(at, std::string::npos) << text;
    text.erase(at, section.size());
    testing::writeFile(first.iniPath(), text);
    TestApp app(first.settingsDirectory());
    app.startUp();
    EXPECT_EQ(app.backend().audio.volumes, Volumes{});
    EXPECT_EQ(app.st().varVoiceVolume, 100);
    app.open(ScreenId::rmSettings);
    EXPECT_EQ(app.iniValue("volume", "Voice"), "100");
}

}  // namespace
}  // namespace vantora
