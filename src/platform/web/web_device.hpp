// Device switches and links in the browser: the display is kept awake with
// the Screen Wake Lock while the page is visible (taken again whenever it is
// shown); a link opens in a new tab that cannot reach back into this page.
// A browser has no double-tap detection to switch on and no ad network.
// Only on Android does the browser's back (the phone's back gesture) reach
// the page; an iPhone's or an iPad's installed app and a desktop have none.
#pragma once

#include "platform/services.hpp"

namespace vantora::platform {

class WebDevice : public Device {
public:
    void powerSavingOff() override;
    void doubleTapOn() override {}
    void advertisingOn(int /*adType*/, double /*x*/, double /*y*/) override {}
    bool hasBackGesture() override;
    LocalTime localTime() override;
    // Through the Vibration API where the browser has it; never from frames
    // run ahead of time, whose moments have not come.
    void vibrate(int milliseconds) override;
    void setAhead(bool ahead) { ahead_ = ahead; }

private:
    bool ahead_ = false;
};

class WebUrlOpener : public UrlOpener {
public:
    // http and https open in a new tab; a page has no way to hand other
    // schemes (a store's links) to an app, so they have no handler, and it
    // has no store of its own.
    UrlOpenResult open(std::string_view url) override;
    AppStore appStore() override { return AppStore::None; }
};

}  // namespace vantora::platform
