#include <array>
#include <string>

#include "core/base/picture_control.hpp"
#include "core/base/sounds.hpp"
#include "core/base/text_label.hpp"
#include "platform/virtual_screen.hpp"
#include "shell/info_screens.hpp"
#include "shell/open_link.hpp"
#include "shell/share_links.hpp"
#include "shell/view/view_scaling.hpp"

namespace vantora {

namespace {

// Each button opens its link once per press, however long the finger stays.
struct ShareButtonDef {
    const char* name;
    const char* picture;
    const char* label;  // the words on its picture, shown while the picture is missing
    LinkOf link;
};

constexpr std::array<ShareButtonDef, 4> kButtons{{
    {"objShareFacebook", "sprShareFacebook", "Share on Facebook", facebookShareLink},
    {"objShareReddit", "sprShareWebsite", "Visit our website", websiteLink},
    {"objShareTwitter", "sprShareTwitter", "Share on Twitter", twitterShareLink},
    {"objShareRate", "sprShareRate", "Rate this app", rateLink},
}};

constexpr double kTitleY = 150;
// One column, centred, big enough to hit with a glove.
constexpr double kButtonX = 80;
constexpr double kFirstButtonY = 260;
constexpr double kButtonSpacing = 170;
// The note on what this build lacks: its first line's centre below the top
// of the place a next button would take, and the distance to its second.
constexpr double kNoteOffset = 30;
constexpr double kNoteLineSpacing = 45;

class ShareButton : public PictureControl {
public:
    ShareButton(Context& ctx, const ShareButtonDef& def)
        : PictureControl(ctx, def.name, def.picture, std::string(def.label)), def_(def) {}
    void onPressed() override {
        playSound(ctx, kClickSound);
        openLink(ctx, def_.link);
    }

private:
    const ShareButtonDef& def_;
};

// The buttons whose link this build has, one under the other; the labels of
// the others, joined by ", ".
std::string placeButtons(Context& ctx, double& nextY) {
    std::string missing;
    for (const ShareButtonDef& def : kButtons) {
        if (!hasLink(ctx, def.link)) {
            missing += (missing.empty() ? "" : ", ") + std::string(def.label);
            continue;
        }
        auto& button = ctx.rt.create<ShareButton>(ctx, def);
        button.x = kButtonX;
        button.y = nextY;
        nextY += kButtonSpacing;
    }
    return missing;
}

}  // namespace

void createRmShare(Context& ctx) {
    ctx.rt.create<TextLabel>(ctx, "objLabelShare", "Share", platform::Font::Medium,
                             platform::kVirtualCentreX, kTitleY);
    double nextY = kFirstButtonY;
    const std::string missing = placeButtons(ctx, nextY);
    if (!missing.empty()) {
        const double y = nextY + kNoteOffset;
        ctx.rt.create<TextLabel>(ctx, "objShareUnavailable",
                                 "Not in this build, which has no website:", platform::Font::Small,
                                 platform::kVirtualCentreX, y);
        ctx.rt.create<TextLabel>(ctx, "objShareUnavailableLinks", missing, platform::Font::Small,
                                 platform::kVirtualCentreX, y + kNoteLineSpacing);
    }
    ctx.rt.create<objScaleView>(ctx);
}

}  // namespace vantora
