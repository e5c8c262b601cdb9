// The five sound picker screens: their titles and entries in order, what a
// tap on an entry sets, previews and stores, and what leaving them without a
// choice leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cues/sound_pickers.hpp"
#include "storage/settings_ini.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

// One table describes the five picker screens, and the tests run from it twice: once per screen
// for title, order and layout, and once per entry for the result of choosing it. A choice is made
// by the press alone: it sets one cue's sound, plays it and opens the settings screen, whose
// opening click and file write follow. The remaining tests cover a choice that changes nothing,
// leaving by the back key, and the finger that is still down after a choice.
struct PickerCase {
    ScreenId screen;
    const char* title;
    const char* titleName;
    const char* soundType;
    std::string AppState::*sound;
    std::vector<std::string> names;  // top to bottom
    // Runs parallel to names: the text at an index belongs to the sound at the same index.
    std::vector<std::string> texts;
};

std::ostream& operator<<(std::ostream& out, const PickerCase& c) {
    return out << screenName(c.screen);
}

using S = AppState;

// The table is a static returned by reference because each EntryCase keeps a pointer into it,
// which must stay valid until the last test has run.
const std::vector<PickerCase>& pickerCases() {
    static const std::vector<PickerCase> cases{
        {ScreenId::rmRoundStartSoundSelector,
         "Select Start of Round",
         "objLabelSelectStartOfRound",
         "StartOfRound",
         &S::varStartOfRoundSound,
         {"sndSteelDrumStartOfRound", "sndBoxingStartOfRound", "sndGuitarStartOfRound",
          "sndGuitarStartOfRound", "sndPianoStartOfRound"},
         {"Organ - Start of Round", "Boxing - Start of Round", "Guitar - Start of Round",
          "Guitar - Start of Round", "Piano - Start of Round"}},
        {ScreenId::rmRoundEndSoundSelector,
         "Select End of Round",
         "objLabelSelectEndOfRound",
         "EndOfRound",
         &S::varEndOfRoundSound,
         {"sndSteelDrumEndOfRound", "sndBoxingEndOfRound", "sndGuitarEndOfRound",
          "sndGuitarEndOfRound", "sndPianoEndOfRound"},
         {"Organ - End of Round", "Boxing - End of Round", "Guitar - End of Round",
          "Guitar - End of Round", "Piano - End of Round"}},
        {ScreenId::rmRoundWarningSoundSelector,
         "Select End Warning",
         "objLabelSelectEndRoundWarning",
         "EndOfRoundWarning",
         &S::varEndOfRoundWarningSound,
         {"sndSteelDrumEndOfRoundWarning", "sndBoxingEndOfRoundWarning",
          "sndGuitarEndOfRoundWarning", "sndPianoEndOfRoundWarning"},
         {"Organ - End Round Warning", "Boxing - End Round Warning", "Guitar - End Round Warning",
          "Piano - End Round Warning"}},
        {ScreenId::rmRestWarningSoundSelector,
         "Select End Rest Warning",
         "objLabelSelectEndRestWarning",
         "EndOfRestWarning",
         &S::varEndOfRestWarningSound,
         {"sndBoxingEndOfRestWarning", "sndSteelDrumEndOfRestWarning", "sndGuitarEndOfRestWarning",
          "sndPianoEndOfRestWarning"},
         {"Boxing - End Rest Warning", "Organ - End Rest Warning", "Guitar - End Rest Warning",
          "Piano - End Rest Warning"}},
        {ScreenId::rmRepeatingChimeSoundSelector,
         "Select Chime",
         "objLabelSelectRepeatingChime",
         "RepeatingChime",
         &S::varRepeatingChimeSound,
         {"sndSteelDrumRepeatingChime", "sndBoxingRepeatingChime", "sndGuitarRepeatingChime",
          "sndPianoRepeatingChime"},
         {"Organ - Repeating Chime", "Boxing - Repeating Chime", "Guitar - Repeating Chime",
          "Piano - Repeating Chime"}},
    };
    return cases;
}

// The index in this array is also the index in what allSounds returns, which lets a test replace
// the one sound it expects to change.
std::string AppState::*const kAllSounds[] = {
    &S::varStartOfRoundSound, &S::varEndOfRoundSound, &S::varEndOfRoundWarningSound,
    &S::varEndOfRestWarningSound, &S::varRepeatingChimeSound};

std::vector<std::string> allSounds(const AppState& st) {
    std::vector<std::string> out;
    for (auto member : kAllSounds) out.push_back(st.*member);
    return out;
}

class PickerApp : public ::testing::Test {
protected:
    void SetUp() override { app.startUp(); }
    // The entries from top to bottom.
    std::vector<objSoundSelector*> entries() {
        std::vector<objSoundSelector*> out;
        for (platform::Control* c : app.rt().find("objSoundSelector"))
            out.push_back(dynamic_cast<objSoundSelector*>(c));
        // Sorted by height on the screen, so the indexes used by the tests mean places from the
        // top and do not depend on the order in which find returns the controls.
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y < b->y; });
        return out;
    }
    // Presses without lifting, which is enough to choose an entry and leaves the finger down for
    // tests that go on with it.
    void pressCentre(const platform::Control& c) {
        const platform::Rect r = app.rt().bounds(c);
        app.pressAt(r.x + r.w / 2, r.y + r.h / 2);
    }
    // Takes a rectangle instead of a control, so a place measured earlier can be used after the
    // screen has changed.
    void releaseCentre(const platform::Rect& r) { app.releaseAt(r.x + r.w / 2, r.y + r.h / 2); }

    TestApp app;
};

class PickerScreen : public PickerApp, public ::testing::WithParamInterface<PickerCase> {};

TEST_P(PickerScreen, ShowsItsTitleAndItsEntriesInOrder) {
    const PickerCase& c = GetParam();
    app.open(c.screen);
    ASSERT_NE(app.rt().first(c.titleName), nullptr);
    const auto* title = app.drawnText(c.title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font, platform::Font::Medium);

    const auto list = entries();
    // Stops the test on a different count, as the loop below uses the same index for the list and
    // for the expected names.
    ASSERT_EQ(list.size(), c.names.size());
    // Holds the bottom edge of the entry above. Each entry must start at or below it, so entries
    // may touch but not overlap.
    double below = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->mySoundType, c.soundType);
        EXPECT_EQ(list[i]->mySoundName, c.names[i]) << i;
        EXPECT_EQ(list[i]->mySoundDescription, c.texts[i]) << i;
        const platform::Rect r = app.rt().bounds(*list[i]);
        EXPECT_GE(r.y, below) << "entry " << i << " overlaps the one above";
        EXPECT_GE(r.h, 76);
        EXPECT_LE(r.y + r.h, 1190);
        below = r.y + r.h;
    }
    const auto* text = app.drawnText(c.texts[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->font, platform::Font::Small);
}

INSTANTIATE_TEST_SUITE_P(Pickers, PickerScreen, ::testing::ValuesIn(pickerCases()));

struct EntryCase {
    const PickerCase* picker;
    // Place from the top, counted from 0, in the picker's names and in entries() alike.
    std::size_t index;
};

std::ostream& operator<<(std::ostream& out, const EntryCase& c) {
    return out << screenName(c.picker->screen) << " entry " << c.index;
}

// Flattens the table into one case per entry: 5 + 5 + 4 + 4 + 4 = 22. The guitar sound listed
// twice on the first two pickers is tried at both places.
std::vector<EntryCase> everyEntry() {
    std::vector<EntryCase> out;
    for (const PickerCase& p : pickerCases())
        for (std::size_t i = 0; i < p.names.size(); ++i) out.push_back({&p, i});
    return out;
}

class PickerEntry : public PickerApp, public ::testing::WithParamInterface<EntryCase> {};

// The preview is the entry's only sound; the click after it is the settings
// screen's own, and the write that goes with it is what a restart finds.
TEST_P(PickerEntry, SetsItsCuePreviewsItAndIsStoredAsTheSettingsScreenOpens) {
    const PickerCase& c = *GetParam().picker;
    const std::string& chosen = c.names[GetParam().index];
    // Stored first, so that only the settings screen's opening write can put
    // the choice in the file.
    app.st().*c.sound = "snd3ABeeps";
    scrWriteIni(app.ctx());
    // Taken before the choice, so the other four cues keep their present sounds in the expected
    // list and a choice that touched one of them would fail.
    std::vector<std::string> expected = allSounds(app.st());
    app.open(c.screen);
    app.clearSounds();

    // No lift follows: the settings screen must already be showing one frame after the press.
    pressCentre(*entries()[GetParam().index]);
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), ScreenId::rmSettings);
    EXPECT_EQ(app.soundNames(), (std::vector<std::string>{chosen, "sndButton"}));
    // Replaces just the slot of this picker's cue; for the end-of-round picker that is index 1.
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (kAllSounds[i] == c.sound) expected[i] = chosen;
    EXPECT_EQ(allSounds(app.st()), expected);

    TestApp again(app.settingsDirectory());
    again.startUp();
    EXPECT_EQ(allSounds(again.st()), expected);
}

INSTANTIATE_TEST_SUITE_P(Entries, PickerEntry, ::testing::ValuesIn(everyEntry()));

TEST_F(PickerApp, ChoosingTheSoundAlreadySetChangesNothingButPlaysThePreview) {
    app.open(ScreenId::rmSettings);
    const std::vector<std::string> before = allSounds(app.st());
    // Read after the settings screen has opened, since that opening writes the file and the
    // comparison must start from its result.
    const std::string file = app.iniText();
    app.open(ScreenId::rmRoundEndSoundSelector);
    app.clearSounds();
    // Entry 1 is the boxing sound. That it is the one already set follows from the sounds being
    // the same before and after.
    app.tap(*entries()[1]);
    EXPECT_EQ(app.screenId(), ScreenId::rmSettings);
    EXPECT_EQ(app.soundNames(), (std::vector<std::string>{"sndBoxingEndOfRound", "sndButton"}));
    EXPECT_EQ(allSounds(app.st()), before);
    EXPECT_EQ(app.iniText(), file);
}

TEST_F(PickerApp, TheBackKeyLeavesWithoutAChoice) {
    app.open(ScreenId::rmSettings);
    const std::vector<std::string> before = allSounds(app.st());
    app.tap("objRepeatingChimeSelection");
    ASSERT_EQ(app.screenId(), ScreenId::rmRepeatingChimeSoundSelector);
    // Removes the clicks played on the way in, so what remains comes from going back.
    app.clearSounds();
    app.back();
    app.runFrames(1);
    EXPECT_EQ(app.screenId(), ScreenId::rmSettings);
    EXPECT_EQ(allSounds(app.st()), before);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"}) << "the opening click only";
}

// The finger that chose an entry is still down when the settings screen
// appears; lifting it over the end-of-rest warning toggle is no tap on it.
TEST_F(PickerApp, LiftingTheChoosingFingerOverTheRestWarningToggleDoesNotFlipIt) {
    app.open(ScreenId::rmSettings);
    // Measured while the settings screen is showing, because the finger has to be brought to this
    // place after the picker has come and gone.
    const platform::Rect toggle = app.rt().bounds(*app.rt().first("objEndOfRestWarningToggle"));
    app.tap("objEndOfRestWarningSelection");
    ASSERT_EQ(app.screenId(), ScreenId::rmRestWarningSoundSelector);
    pressCentre(*entries()[3]);
    app.runFrames(1);
    ASSERT_EQ(app.screenId(), ScreenId::rmSettings);
    // The finger has not been lifted since it chose the entry. A touch that began on the settings
    // screen would flip this toggle when lifted here; one that began on the picker must not.
    app.moveTo(toggle.x + toggle.w / 2, toggle.y + toggle.h / 2);
    app.runFrames(1);
    releaseCentre(toggle);
    app.runFrames(1);
    EXPECT_EQ(app.st().varEndOfRestWarningToggle, 1);
    EXPECT_EQ(app.rt().first("objEndOfRestWarningToggle")->frame, 0);
    // Shows that the press did choose entry 3, so the unchanged toggle is not just the result of a
    // missed touch.
    EXPECT_EQ(app.st().varEndOfRestWarningSound, "sndPianoEndOfRestWarning");
}

}  // namespace
}  // namespace vantora
