/*
 * Lays out the display settings as a block of rows and lets the user change them. A table ties
 * each row's control to a field of the app state, which the choice field reads afresh whenever it
 * draws, steps or is described, so it holds no value of its own. Press, wheel and direct setting
 * all end in one place that clicks, stores the value and writes the settings file.
 */
#include "cues/display_settings.hpp"

#include <algorithm>

#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/text_label.hpp"
#include "base/text_placement.hpp"
#include "cues/settings_controls.hpp"
#include "storage/settings_ini.hpp"
#include "storage/settings_keys.hpp"
#include "util/number_text.hpp"

namespace vantora {

namespace {

using platform::Font;

// One row of the block. The setting is a pointer to member, so the table can be constant and is
// applied to whichever state the context carries.
struct DisplayRow {
    const char* controlName;
    const char* labelName;
    const char* label;
    double AppState::*setting;
    bool choice;  // the get-ready seconds; the others are on/off toggles
};

constexpr DisplayRow kDisplayRows[] = {
    {"objShowCallToggle", "objLabelShowCall", "Show The Call", &AppState::varShowCall, false},
    {"objFlashOnCuesToggle", "objLabelFlashOnCues", "Flash At The Cues", &AppState::varFlashOnCues,
     false},
    {"objVibrateToggle", "objLabelVibrate", "Vibrate At The Cues", &AppState::varVibrate, false},
    {"objGetReadySeconds", "objLabelGetReady", "Get Ready Seconds", &AppState::varGetReadySeconds,
     true},
};

// As the cue rows: the control at the left, its words beside it.
constexpr double kRowX = 50, kWordsX = 200, kWordsWidth = 470;
constexpr double kTitleHeight = 40, kRowHeight = 80, kRowGap = 20;
constexpr double kChoiceInset = 10;  // centres the 110-wide box under the toggles

// Zero is shown as a word because it switches the wait off; 5 becomes "5 s".
std::string choiceText(double seconds) {
    return seconds == 0 ? "Off" : platform::fixedText(seconds, 0) + " s";
}

// A row's words, left-aligned beside its control, which says them.
class RowWords : public TextLabel {
public:
    RowWords(Context& ctx, const DisplayRow& row, double y)
        : TextLabel(ctx, row.labelName, row.label, Font::Small, kWordsX, y) {
        sizeOverride = platform::Size{kWordsWidth, kRowHeight};
        spoken = false;
    }
    void onDraw(platform::Renderer&) override { scrDrawLeftJustified(ctx, *this, font, text); }
};

void createRow(Context& ctx, const DisplayRow& row, double y) {
    ctx.rt.create<RowWords>(ctx, row, y);
    if (row.choice) {
        auto& field =
            ctx.rt.create<ChoiceField>(ctx, row.controlName, row.setting, kGetReadyChoices);
        // Centres the 76-high box in the 80-high row, which puts it 2 below the row's top.
        field.at(kRowX + kChoiceInset, y + (kRowHeight - 76) / 2);
        field.spokenLabel = row.label;
        return;
    }
    auto& toggle = ctx.rt.create<CueToggle>(ctx, row.controlName, row.setting);
    toggle.at(kRowX, y);
    toggle.spokenLabel = row.label;
}

}  // namespace

// The span does not own the choices, so they must outlive the field. They must also be in
// ascending order, for the binary searches and the spoken range, and not empty, since the first
// and last are read unchecked.
ChoiceField::ChoiceField(Context& ctx, std::string name, double AppState::*setting,
                         std::span<const double> choices)
    : PictureControl(ctx, std::move(name), "sprFreqSelectorSmall", ""),
      setting_(setting),
      choices_(choices) {}

void ChoiceField::choose(double value) {
    playSound(ctx, kClickSound);
    ctx.st.*setting_ = value;
    scrWriteIni(ctx);
}

// Steps to the next choice and wraps from the last to the first. A stored value that matches no
// choice also goes to the first. The end test must precede the look at the following element,
// which does not exist past the end.
void ChoiceField::onPressed() {
    const auto at = std::find(choices_.begin(), choices_.end(), ctx.st.*setting_);
    choose(at == choices_.end() || at + 1 == choices_.end() ? choices_.front() : *(at + 1));
}

// Rolled away from the user, up the list, as the numbers of the editing
// screens step.
bool ChoiceField::onWheel(double notches) {
    // The sign is turned because a positive step here means a higher value. Steps are taken one by
    // one, each from the value the previous one left, so three steps pass three choices, and stop
    // at the end of the list without wrapping.
    for (int steps = -wheel_.take(notches); steps != 0; steps -= steps > 0 ? 1 : -1)
        onSetValue(ctx.st.*setting_ + (steps > 0 ? 1 : -1));
    return true;
}

// Moves at least one choice in the asked direction, further if the value reaches further. With
// choices 0, 5, 10, 15 and 5 set, asking for 6 gives 10, as nothing lies between, and asking for
// 15 gives 15. This is why a wheel step of 1 is enough to cross a wider gap.
void ChoiceField::onSetValue(double value) {
    const double now = ctx.st.*setting_;
    double pick = now;
    if (value > now) {
        const auto next = std::upper_bound(choices_.begin(), choices_.end(), now);
        if (next == choices_.end()) return;
        pick = *next;
        for (double c : choices_) pick = c <= value ? std::max(pick, c) : pick;
    } else if (value < now) {
        // lower_bound finds the first choice not below the current value, so the one before it is
        // strictly lower, even when the current value is not a choice itself. At the beginning
        // there is nothing lower and the value stays.
        const auto below = std::lower_bound(choices_.begin(), choices_.end(), now);
        if (below == choices_.begin()) return;
        pick = *(below - 1);
        for (double c : choices_) pick = c >= value ? std::min(pick, c) : pick;
    }
    // Asking for the value already set neither clicks nor writes the file.
    if (pick != now) choose(pick);
}

void ChoiceField::onDraw(platform::Renderer& renderer) {
    PictureControl::onDraw(renderer);
    scrDrawOnCenter(ctx, *this, Font::Small, choiceText(ctx.st.*setting_));
}

platform::Access ChoiceField::access() const {
    platform::Access a = accessOf(platform::Role::SpinButton, spokenLabel);
    a.value = ctx.st.*setting_;
    a.min = choices_.front();
    a.max = choices_.back();
    a.valueText = a.value == 0 ? "off" : platform::fixedText(a.value, 0) + " seconds";
    return a;
}

double createDisplaySettings(Context& ctx, double top) {
    auto& title =
        ctx.rt.create<TextLabel>(ctx, "objLabelDisplay", "Display", Font::Small, kRowX, top);
    title.sizeOverride = platform::Size{kWordsX - kRowX + kWordsWidth, kTitleHeight};
    title.spoken = false;
    double y = top + kTitleHeight;
    for (const DisplayRow& row : kDisplayRows) {
        createRow(ctx, row, y);
        y += kRowHeight + kRowGap;
    }
    // Takes back the gap after the last row, giving the bottom edge of the block. With top at 100
    // the rows start at 140, 240, 340 and 440, and the result is 540 - 20 = 520.
    return y - kRowGap;
}

}  // namespace vantora
