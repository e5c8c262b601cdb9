#include <array>
#include <string>
#include <vector>

#include "base/picture_control.hpp"
#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/text_label.hpp"
#include "base/view_scaling.hpp"
#include "platform/virtual_screen.hpp"
#include "shell/info_screens.hpp"
#include "shell/open_link.hpp"
#include "shell/share_links.hpp"

namespace vantora {

namespace {

// Each button opens its link once per press, however long the finger stays.
struct ShareButtonDef {
    const char* name;
    const char* picture;
    const char* label;  // the words on its picture, shown while the picture is missing
    // A function rather than a finished address: the link is built at each press, and openLink()
    // looks up its fallback by this pointer.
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
// of the place a next button would take, and the distance between its lines.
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
    platform::Access access() const override {
        return accessOf(platform::Role::Button, def_.label);
    }

private:
    // Refers to an entry of kButtons, which lasts as long as the program; a temporary definition
    // would leave it dangling.
    const ShareButtonDef& def_;
};

// The buttons whose link this build has, one under the other from `nextY`;
// the labels of the others.
std::vector<std::string> placeButtons(Context& ctx, double& nextY) {
    std::vector<std::string> missing;
    for (const ShareButtonDef& def : kButtons) {
        if (!hasLink(ctx, def.link)) {
            missing.emplace_back(def.label);
            continue;
        }
        auto& button = ctx.rt.create<ShareButton>(ctx, def);
        button.x = kButtonX;
        button.y = nextY;
        nextY += kButtonSpacing;
    }
    return missing;
}

// What this build lacks, under the buttons: a line that says why, then the
// labels of the missing buttons, a line each.
void placeNote(Context& ctx, const std::vector<std::string>& missing, double y) {
    ctx.rt.create<TextLabel>(ctx, "objShareUnavailable",
                             "Not in this build, which has no website:", platform::Font::Small,
                             platform::kVirtualCentreX, y);
    for (const std::string& label : missing) {
        y += kNoteLineSpacing;
        ctx.rt.create<TextLabel>(ctx, "objShareUnavailableLink", label, platform::Font::Small,
                                 platform::kVirtualCentreX, y);
    }
}

}  // namespace

void createRmShare(Context& ctx) {
    ctx.rt.create<TextLabel>(ctx, "objLabelShare", "Share", platform::Font::Medium,
                             platform::kVirtualCentreX, kTitleY);
    double nextY = kFirstButtonY;
    const std::vector<std::string> missing = placeButtons(ctx, nextY);
    if (!missing.empty()) placeNote(ctx, missing, nextY + kNoteOffset);
    ctx.rt.create<objScaleView>(ctx);
}

}  // namespace vantora
