// URLs on a Linux desktop: handed to xdg-open, run without a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services.hpp"

namespace vantora::platform {

class Log;
class Programs;

// A web link (http, https) always goes to xdg-open, which finds a browser.
// A link of any other scheme goes to it only when the desktop names a
// handler for that scheme (`xdg-mime query default x-scheme-handler/S`
// prints one); otherwise nothing is started and the answer is NoHandler,
// so that a store link on a desktop without a store app does not end as a
// browser's error page. Its store is the desktop's software centre, which
// takes appstream: links where one is installed. What fails is said on the
// Log, once per URL: a text without a scheme (which also keeps an argument
// beginning with '-' from xdg-open), xdg-open that cannot be started, or
// xdg-open ending with a failure, which poll() learns in a later frame.
class DesktopUrlOpener final : public UrlOpener {
public:
    // How long the handler query may take before it counts as no answer.
    static constexpr int kQueryLimitMillis = 2000;

    DesktopUrlOpener(Programs& programs, Log& log) : programs_(programs), log_(log) {}
    UrlOpenResult open(std::string_view url) override;
    AppStore appStore() override { return AppStore::SoftwareCentre; }
    // Looks whether the xdg-open runs started earlier have ended, and says
    // which of them failed. The backend calls it every frame.
    void poll();

private:
    struct Started {
        int id;
        std::string url;
    };
    bool hasHandler(const std::string& scheme);
    void fail(const std::string& url, const std::string& why);

    Programs& programs_;
    Log& log_;
    std::vector<Started> started_;
};

}  // namespace vantora::platform
