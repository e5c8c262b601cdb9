#include "shell/share_links.hpp"

#include "shell/build_settings.hpp"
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

LinkSettings buildLinkSettings() { return {kWebsiteHost, kPackageId}; }

std::string websiteAddress(const LinkSettings& s) {
    return "http://" + std::string(s.websiteHost);
}

// The host is a plain host name (the build checks it), so encoding it
// changes nothing; it only keeps the query sound if that ever changed.
std::string facebookShareLink(const LinkSettings& s) {
    const std::string host = urlEncode(s.websiteHost);
    return "http://www.facebook.com/sharer/sharer.php" +
           queryString({{"u", host}, {"t", kFacebookTitle}});
}

std::string websiteLink(const LinkSettings& s) { return websiteAddress(s) + "/"; }

std::string twitterShareLink(const LinkSettings& s) {
    const std::string address = urlEncode(websiteAddress(s));
    const std::string text = urlEncode(kTweetText);
    return "https://twitter.com/intent/tweet" +
           queryString({{"original_referer", address},
                        {"text", text},
                        {"hashtags", kHashtags},
                        {"url", address}});
}

std::string storeLink(const LinkSettings& s) {
    return "market://details?id=" + std::string(s.packageId);
}

std::string storeWebPageLink(const LinkSettings& s) {
    return "https://play.google.com/store/apps/details?id=" + std::string(s.packageId);
}

}  // namespace vantora
