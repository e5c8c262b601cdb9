#include "cues/sound_pickers.hpp"

#include <array>

#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/text_label.hpp"
#include "base/text_placement.hpp"
#include "cues/cue_rows.hpp"
#include "cues/cue_sounds.hpp"
#include "platform/virtual_screen.hpp"
#include "base/view_scaling.hpp"

namespace vantora {

namespace {

using namespace std::string_view_literals;
using Id = ScreenId;

// The start and end of round offer the guitar twice: two entries that set
// the same sound. Only the end-of-rest warning lists Boxing before Organ.
constexpr std::array kRoundStartEntries{"sndSteelDrumStartOfRound"sv, "sndBoxingStartOfRound"sv,
                                        "sndGuitarStartOfRound"sv, "sndGuitarStartOfRound"sv,
                                        "sndPianoStartOfRound"sv};
constexpr std::array kRoundEndEntries{"sndSteelDrumEndOfRound"sv, "sndBoxingEndOfRound"sv,
                                      "sndGuitarEndOfRound"sv, "sndGuitarEndOfRound"sv,
                                      "sndPianoEndOfRound"sv};
constexpr std::array kRoundWarningEntries{
    "sndSteelDrumEndOfRoundWarning"sv, "sndBoxingEndOfRoundWarning"sv,
    "sndGuitarEndOfRoundWarning"sv, "sndPianoEndOfRoundWarning"sv};
constexpr std::array kRestWarningEntries{
    "sndBoxingEndOfRestWarning"sv, "sndSteelDrumEndOfRestWarning"sv,
    "sndGuitarEndOfRestWarning"sv, "sndPianoEndOfRestWarning"sv};
constexpr std::array kChimeEntries{"sndSteelDrumRepeatingChime"sv, "sndBoxingRepeatingChime"sv,
                                   "sndGuitarRepeatingChime"sv, "sndPianoRepeatingChime"sv};

constexpr std::array<SoundPickerDef, 5> kPickers{{
    {Id::rmRoundStartSoundSelector, "Select Start of Round", "objLabelSelectStartOfRound",
     kRoundStartEntries},
    {Id::rmRoundEndSoundSelector, "Select End of Round", "objLabelSelectEndOfRound",
     kRoundEndEntries},
    {Id::rmRoundWarningSoundSelector, "Select End Warning", "objLabelSelectEndRoundWarning",
     kRoundWarningEntries},
    {Id::rmRestWarningSoundSelector, "Select End Rest Warning", "objLabelSelectEndRestWarning",
     kRestWarningEntries},
    {Id::rmRepeatingChimeSoundSelector, "Select Chime", "objLabelSelectRepeatingChime",
     kChimeEntries},
}};

// Full-width entries, 96 high with a 24-unit gap, so that a gloved tap
// lands on one entry only.
constexpr double kTitleY = 80;
constexpr double kEntryX = 20, kFirstEntryY = 150, kEntryStep = 120;

}  // namespace

const SoundPickerDef* soundPickerOf(ScreenId screen) {
    for (const SoundPickerDef& p : kPickers)
        if (p.screen == screen) return &p;
    return nullptr;
}

objSoundSelector::objSoundSelector(Context& ctx, std::string soundType, std::string soundName)
    : PictureControl(ctx, "objSoundSelector", "sprRoundNumber", ""),
      mySoundType(std::move(soundType)),
      mySoundName(std::move(soundName)),
      mySoundDescription(scrGetSoundDisplay(mySoundName)) {}

// The preview stands in for the click. Nothing is written here: the
// settings screen stores the choice as it opens, which follows at once.
void objSoundSelector::onPressed() {
    if (const CueRow* row = cueRowOfSoundType(mySoundType)) ctx.st.*row->sound = mySoundName;
    playSound(ctx, mySoundName);
    ctx.rt.gotoScreen(screenIndex(ScreenId::rmSettings));
}

platform::Access objSoundSelector::access() const {
    return accessOf(platform::Role::Option, mySoundDescription);
}

void objSoundSelector::onDraw(platform::Renderer& renderer) {
    PictureControl::onDraw(renderer);
    scrDrawOnCenter(ctx, *this, platform::Font::Small, mySoundDescription);
}

void createSoundPicker(Context& ctx, const SoundPickerDef& picker, const CueRow& row) {
    ctx.rt.create<TextLabel>(ctx, std::string(picker.titleName), std::string(picker.title),
                             platform::Font::Medium, platform::kVirtualCentreX, kTitleY);
    double y = kFirstEntryY;
    for (std::string_view name : picker.entries) {
        ctx.rt.create<objSoundSelector>(ctx, std::string(row.soundType), std::string(name))
            .at(kEntryX, y);
        y += kEntryStep;
    }
    ctx.rt.create<objScaleView>(ctx);
}

}  // namespace vantora
