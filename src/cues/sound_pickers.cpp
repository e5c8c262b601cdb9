#include "cues/sound_pickers.hpp"

#include <algorithm>

#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/text_label.hpp"
#include "base/text_placement.hpp"
#include "base/view_scaling.hpp"
#include "cues/cue_rows.hpp"
#include "cues/cue_sounds.hpp"
#include "platform/virtual_screen.hpp"

namespace vantora {

namespace {

// The families in the order a picker lists them: its lead family first,
// then the others as the family table has them.
std::vector<const SoundFamily*> familiesInListOrder(const PickerLook& look) {
    std::vector<const SoundFamily*> families;
    for (const SoundFamily& family : soundFamilies()) families.push_back(&family);
    std::stable_partition(families.begin(), families.end(),
                          [&look](const SoundFamily* f) { return f->name == look.leadFamily; });
    return families;
}

std::vector<std::string_view> entriesOf(std::size_t cue) {
    const PickerLook& look = kCueRows[cue].picker;
    std::vector<std::string_view> names;
    for (const SoundFamily* family : familiesInListOrder(look)) {
        names.push_back(family->sounds[cue].name);
        if (family->name == look.twiceListedFamily) names.push_back(family->sounds[cue].name);
    }
    return names;
}

std::vector<SoundPickerDef> buildPickers() {
    std::vector<SoundPickerDef> pickers;
    for (std::size_t cue = 0; cue < kCueRows.size(); ++cue)
        pickers.push_back({kCueRows[cue].pickerScreen, entriesOf(cue)});
    return pickers;
}

const std::vector<SoundPickerDef>& pickers() {
    static const std::vector<SoundPickerDef> all = buildPickers();
    return all;
}

// Full-width entries, 96 high with a 24-unit gap, so that a gloved tap
// lands on one entry only.
constexpr double kTitleY = 80;
// Entry n, counted from 0, starts at 150 + 120 * n. The fifth entry of the longer lists therefore
// starts at 630 and ends at 726.
constexpr double kEntryX = 20, kFirstEntryY = 150, kEntryStep = 120;

}  // namespace

const SoundPickerDef* soundPickerOf(ScreenId screen) {
    for (const SoundPickerDef& p : pickers())
        if (p.screen == screen) return &p;
    return nullptr;
}

// The description is looked up with the member mySoundName, since the parameter of that value has
// been moved from by then. Members are initialised in the order of their declaration, so
// mySoundName must stay declared before mySoundDescription.
objSoundSelector::objSoundSelector(Context& ctx, std::string soundType, std::string soundName)
    : PictureControl(ctx, "objSoundSelector", "sprRoundNumber", ""),
      mySoundType(std::move(soundType)),
      mySoundName(std::move(soundName)),
      mySoundDescription(scrGetSoundDisplay(mySoundName)) {}

// The preview stands in for the click. Nothing is written here: the
// settings screen stores the choice as it opens, which follows at once.
void objSoundSelector::onPressed() {
    // Set before the screen change, because the settings screen writes the file while it is being
    // created and would otherwise store the previous sound. A type without a row changes no
    // setting, but the preview and the return still happen.
    if (const CueRow* row = cueRowOfSoundType(mySoundType)) ctx.st.*row->sound = mySoundName;
    playSound(ctx, mySoundName);
    ctx.rt.gotoScreen(screenIndex(ScreenId::rmSettings));
}

platform::Access objSoundSelector::access() const {
    return accessOf(platform::Role::Option, mySoundDescription);
}

void objSoundSelector::onDraw(platform::Renderer& renderer) {
    PictureControl::onDraw(renderer);
    // Uses the text fetched at construction, so drawing needs no search of the catalogue.
    scrDrawOnCenter(ctx, *this, platform::Font::Small, mySoundDescription);
}

void createSoundPicker(Context& ctx, const SoundPickerDef& picker, const CueRow& row) {
    ctx.rt.create<TextLabel>(ctx, std::string(row.picker.titleName), std::string(row.picker.title),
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
