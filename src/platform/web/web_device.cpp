/*
 * Passes the wake request straight to the page, and opens links only after checking their scheme;
 * the prefix comparison is case-sensitive.
 */
#include "platform/web/web_device.hpp"

#include <string>

#include "platform/web/web_calls.hpp"

namespace vantora::platform {

void WebDevice::powerSavingOff() { vnt_keep_awake(); }

UrlOpenResult WebUrlOpener::open(std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return UrlOpenResult::NoHandler;
    vnt_open_url(std::string(url).c_str());
    return UrlOpenResult::Opened;
}

}  // namespace vantora::platform
