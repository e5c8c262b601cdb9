#include <array>
#include <string>

#include "core/base/picture_control.hpp"
#include "core/base/sounds.hpp"
#include "core/base/spoken.hpp"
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
    const char* label;  // shown while the picture is missing
    LinkOf link;
};

constexpr std::array<ShareButtonDef, 4> kButtons{{
    {"objShareFacebook", "sprShareFacebook", "Share on Facebook", facebookShareLink},
    {"objShareReddit", "sprShareWebsite", "Visit the Website", websiteLink},
    {"objShareTwitter", "sprShareTwitter", "Share on Twitter", twitterShareLink},
    {"objShareRate", "sprShareRate", "Rate the App", storeLink},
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
        playSound(ctx, kClickSound);
        openLink(ctx, def_.link);
    }
    platform::Access access() const override {
        return accessOf(platform::Role::Button, def_.label);
    }

private:
    const ShareButtonDef& def_;
};

}  // namespace

void createRmShare(Context& ctx) {
    ctx.rt.create<TextLabel>(ctx, "objLabelShare", "Share", platform::Font::Medium,
                             platform::kVirtualCentreX, kTitleY);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        auto& button = ctx.rt.create<ShareButton>(ctx, kButtons[i]);
        button.x = kButtonX;
        button.y = kFirstButtonY + kButtonSpacing * static_cast<double>(i);
    }
    ctx.rt.create<objScaleView>(ctx);
}

}  // namespace vantora
