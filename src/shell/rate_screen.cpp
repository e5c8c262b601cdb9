#include "shell/rate_screen.hpp"

#include <string>
#include <string_view>

#include "base/confirm_dialog.hpp"
#include "base/picture_control.hpp"
#include "base/screen_id.hpp"
#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/view_scaling.hpp"
#include "shell/help_page.hpp"
#include "shell/open_link.hpp"
#include "storage/settings_ini.hpp"

namespace vantora {

namespace {

constexpr std::string_view kRateText =
    "Congratulations.  You've worked out with Vantora Workout Timer for over an hour!#"
    "#"
    "Please rate Vantora Workout Timer.#";

// How far Later moves the threshold, in minutes of training.
constexpr double kLaterMinutes = 30;

// Below the text, one column, in the order Never, Later, OK. The prompt is a
// question: Y rates, N is never and Escape (the back key) is later.
constexpr double kButtonX = 80;
constexpr double kFirstButtonY = 480;
constexpr double kButtonSpacing = 170;

using RateButton = PictureControl;

class objRateNever : public RateButton {
public:
    explicit objRateNever(Context& ctx)
        : RateButton(ctx, "objRateNever", "sprRateNever", "Never") {}
    platform::Access access() const override { return answerOf("Never", platform::Answer::No); }
    // The message box does not wait; the file is written after it is shown.
    void onPressed() override {
        playSound(ctx, kClickSound);
        ctx.st.varRateStatus = "done";
        ctx.sv.dialogs.message(":(");
        scrWriteIni(ctx);
        ctx.rt.gotoScreen(screenIndex(ScreenId::rmMain));
    }
};

class objRateLaterButton : public RateButton {
public:
    explicit objRateLaterButton(Context& ctx)
        : RateButton(ctx, "objRateLaterButton", "sprRateLater", "Later") {}
    platform::Access access() const override { return answerOf("Later", platform::Answer::Cancel); }
    // From the previous threshold, not from the minutes trained: a user far
    // above it is asked again at the next start.
    void onPressed() override {
        playSound(ctx, kClickSound);
        ctx.st.varRateTrigger += kLaterMinutes;
        ctx.st.varRateStatus = "later";
        scrWriteIni(ctx);
        ctx.rt.gotoScreen(screenIndex(ScreenId::rmMain));
    }
};

class objRateOkButton : public RateButton {
public:
    explicit objRateOkButton(Context& ctx)
        : RateButton(ctx, "objRateOkButton", "sprRateOk", "Rate it now") {}
    platform::Access access() const override {
        return answerOf("Rate it now", platform::Answer::Yes);
    }
    void onPressed() override {
        playSound(ctx, kClickSound);
        openLink(ctx, rateLink);
        ctx.st.varRateStatus = "done";
        scrWriteIni(ctx);
        ctx.rt.gotoScreen(screenIndex(ScreenId::rmMain));
    }
};

template <class Button>
void place(Context& ctx, int row) {
    auto& button = ctx.rt.create<Button>(ctx);
    button.x = kButtonX;
    button.y = kFirstButtonY + kButtonSpacing * row;
}

}  // namespace

void createRmRate(Context& ctx) {
    ctx.rt.create<HelpPage>(ctx, "objRateQuestion", kRateText);
    place<objRateNever>(ctx, 0);
    place<objRateLaterButton>(ctx, 1);
    place<objRateOkButton>(ctx, 2);
    ctx.rt.create<objScaleView>(ctx);
}

}  // namespace vantora
