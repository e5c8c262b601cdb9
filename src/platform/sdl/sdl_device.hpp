// Device switches and the system browser on a desktop. The display is kept
// awake through SDL; a desktop has no double-tap gesture to switch on and no
// ad network, so those two do nothing.
#pragma once

#include "platform/services.hpp"

namespace vantora::platform {

class Log;

class SdlDevice : public Device {
public:
    void powerSavingOff() override;
    void doubleTapOn() override {}
    void advertisingOn(int /*adType*/, double /*x*/, double /*y*/) override {}
};

// Hands a URL to the system (SDL_OpenURL runs no shell); a failure is said
// on the Log, once per URL.
class SdlUrlOpener : public UrlOpener {
public:
    explicit SdlUrlOpener(Log& log) : log_(log) {}
    void open(std::string_view url) override;

private:
    Log& log_;
};

}  // namespace vantora::platform
