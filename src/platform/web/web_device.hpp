// Device switches and links in the browser: the display is kept awake with
// the Screen Wake Lock while the page is visible (taken again whenever it is
// shown); a link opens in a new tab that cannot reach back into this page.
// A browser has no double-tap detection to switch on and no ad network.
#pragma once

#include "platform/services.hpp"

namespace vantora::platform {

class WebDevice : public Device {
public:
    void powerSavingOff() override;
    void doubleTapOn() override {}
    void advertisingOn(int /*adType*/, double /*x*/, double /*y*/) override {}
};

class WebUrlOpener : public UrlOpener {
public:
    void open(std::string_view url) override;
};

}  // namespace vantora::platform
