#include <array>
#include <string>

#include "core/base/picture_control.hpp"
#include "core/base/sounds.hpp"
#include "core/base/text_label.hpp"
#include "shell/info_screens.hpp"
#include "shell/share_links.hpp"
#include "shell/view/view_scaling.hpp"

namespace vantora {

namespace {

// The share page and the website open on every frame the finger stays on
// their button; the tweet and the store open once per press.
enum class Acts { WhileHeld, OnPress };

using LinkOf = std::string (*)(const LinkSettings&);

struct ShareButtonDef {
    const char* name;
    const char* picture;
    const char* label;  // shown while the picture is missing
    LinkOf link;
    Acts acts;
};

constexpr std::array<ShareButtonDef, 4> kButtons{{
    {"objShareFacebook", "sprShareFacebook", "Share on Facebook", facebookShareLink,
     Acts::WhileHeld},
    {"objShareReddit", "sprShareWebsite", "Visit the Website", websiteLink, Acts::WhileHeld},
    {"objShareTwitter", "sprShareTwitter", "Share on Twitter", twitterShareLink, Acts::OnPress},
    {"objShareRate", "sprShareRate", "Rate the App", storeLink, Acts::OnPress},
}};

constexpr double kTitleY = 150;
// One column, centred, big enough to hit with a glove.
constexpr double kButtonX = 80;
constexpr double kFirstButtonY = 260;
constexpr double kButtonSpacing = 170;

class ShareButton : public PictureControl {
public:
    ShareButton(Context& ctx, const ShareButtonDef& def)
        : PictureControl(ctx, def.name, def.picture, std::string(def.label)), def_(def) {}
    void onPressed() override {
        if (def_.acts == Acts::OnPress) openLink();
    }
    // Also in the frame of the press.
    void onHeld() override {
        if (def_.acts == Acts::WhileHeld) openLink();
    }

private:
    void openLink() {
        playSound(ctx, kClickSound);
        ctx.sv.urls.open(def_.link(buildLinkSettings()));
    }
    const ShareButtonDef& def_;
};

}  // namespace

void createRmShare(Context& ctx) {
    ctx.rt.create<TextLabel>(ctx, "objLabelShare", "Share", platform::Font::Medium, 360, kTitleY);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        auto& button = ctx.rt.create<ShareButton>(ctx, kButtons[i]);
        button.x = kButtonX;
        button.y = kFirstButtonY + kButtonSpacing * static_cast<double>(i);
    }
    ctx.rt.create<objScaleView>(ctx);
}

}  // namespace vantora
