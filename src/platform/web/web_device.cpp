#include "platform/web/web_device.hpp"

#include <string>

#include "engine/local_clock.hpp"
#include "platform/web/web_calls.hpp"

// 1 when the browser runs on Android (its user agent says so); the call is
// the last block of web_library.js.
extern "C" int vnt_back_gesture();
// navigator.vibrate where the browser has it; the last block of
// web_library.js.
extern "C" void vnt_vibrate(int milliseconds);

namespace vantora::platform {

void WebDevice::powerSavingOff() { vnt_keep_awake(); }

LocalTime WebDevice::localTime() { return localTimeNow(); }

bool WebDevice::hasBackGesture() { return vnt_back_gesture() != 0; }

void WebDevice::vibrate(int milliseconds) {
    if (!ahead_) vnt_vibrate(milliseconds);
}

UrlOpenResult WebUrlOpener::open(std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return UrlOpenResult::NoHandler;
    vnt_open_url(std::string(url).c_str());
    return UrlOpenResult::Opened;
}

}  // namespace vantora::platform
