// The links of the share screen and the rate prompt, built from the product
// website's host name, the app's package identifier and the system's store.
// A link that needs what this build or system lacks is empty: without a
// website there is nothing to visit or to share on Facebook, and a browser
// has no store to rate the app in but the website.
#pragma once

#include <string>
#include <string_view>

#include "base/context.hpp"

namespace vantora {

struct LinkSettings {
    std::string_view websiteHost;  // "www.example.com", without a scheme; may be empty
    std::string_view packageId;    // "com.example.app"
    platform::AppStore store;
};

// The values this app was made with, and the store of its system.
LinkSettings linkSettings(const Context& ctx);

// "https://" and the host, without a trailing slash; empty without a website.
std::string websiteAddress(const LinkSettings& s);

std::string facebookShareLink(const LinkSettings& s);
std::string websiteLink(const LinkSettings& s);  // the address with a trailing "/"
// The text and hashtags always; the website's address where there is one.
std::string twitterShareLink(const LinkSettings& s);
// The app in the system's store: its AppStream component in a desktop's
// software centre, its page in a phone's store; in a browser, the website.
std::string rateLink(const LinkSettings& s);

}  // namespace vantora
