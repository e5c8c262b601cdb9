// The links of the share screen and the rate prompt, built from the product
// website's host name and the app's package identifier.
#pragma once

#include <string>
#include <string_view>

namespace vantora {

struct LinkSettings {
    std::string_view websiteHost;  // "www.example.com", without a scheme
    std::string_view packageId;    // "com.example.app"
};

// The values this build was made with (see build_settings.hpp).
LinkSettings buildLinkSettings();

// "http://" and the host, without a trailing slash.
std::string websiteAddress(const LinkSettings& s);

std::string facebookShareLink(const LinkSettings& s);
std::string websiteLink(const LinkSettings& s);  // the address with a trailing "/"
std::string twitterShareLink(const LinkSettings& s);
std::string storeLink(const LinkSettings& s);
// The store's web page of the same app, for a system that has no store app.
std::string storeWebPageLink(const LinkSettings& s);

}  // namespace vantora
