/*
 * Builds the share, website and rating links as strings from a LinkSettings value. The website
 * address is the common base, and an empty host passes through it as an empty link, which callers
 * take to mean that the link does not exist.
 */
#include "shell/share_links.hpp"

#include "shell/url_encode.hpp"

namespace vantora {

namespace {

// Already in its encoded form: the share page takes it as it stands.
constexpr std::string_view kFacebookTitle =
    "Check%20out%20this%20great%20heavy%20bag%20training%20app";
constexpr std::string_view kTweetText =
    "Check out Vantora Workout Timer.  Create customized shadow boxing and heavybag workouts.";
// The comma separates the hashtags and must reach the page as a comma.
constexpr std::string_view kHashtags = "fitness,mma";

}  // namespace

// The host and the identifier are views, so the characters behind them must last as long as the
// result is used.
LinkSettings linkSettings(const Context& ctx) {
    return {ctx.links.websiteHost, ctx.links.packageId, ctx.sv.urls.appStore()};
}

std::string websiteAddress(const LinkSettings& s) {
    if (s.websiteHost.empty()) return {};
    return "https://" + std::string(s.websiteHost);
}

std::string facebookShareLink(const LinkSettings& s) {
    const std::string address = websiteAddress(s);
    if (address.empty()) return {};
    // Only the address is encoded here; encoding the title again would turn its "%20" into
    // "%2520".
    return "https://www.facebook.com/sharer/sharer.php" +
           queryString({{"u", urlEncode(address)}, {"t", kFacebookTitle}});
}

std::string websiteLink(const LinkSettings& s) {
    const std::string address = websiteAddress(s);
    return address.empty() ? address : address + "/";
}

std::string twitterShareLink(const LinkSettings& s) {
    const std::string text = urlEncode(kTweetText);
    const std::string endpoint = "https://twitter.com/intent/tweet";
    const std::string address = websiteAddress(s);
    // The tweet does not depend on a website, so this link is never empty.
    if (address.empty()) return endpoint + queryString({{"text", text}, {"hashtags", kHashtags}});
    const std::string encoded = urlEncode(address);
    return endpoint + queryString({{"original_referer", encoded},
                                   {"text", text},
                                   {"hashtags", kHashtags},
                                   {"url", encoded}});
}

std::string rateLink(const LinkSettings& s) {
    switch (s.store) {
        case platform::AppStore::SoftwareCentre: return "appstream:" + std::string(s.packageId);
        case platform::AppStore::PhoneStore:
            return "market://details?id=" + std::string(s.packageId);
        case platform::AppStore::None: break;
    }
    return websiteLink(s);
}

}  // namespace vantora
