// Device switches and the system browser on a desktop. The display is kept
// awake through SDL; a desktop has no double-tap gesture to switch on and no
// ad network, so those two only remember that they were asked for.
#pragma once

#include "platform/services.hpp"

namespace vantora::platform {

class Log;

class SdlDevice : public Device {
public:
    void powerSavingOff() override;
    void doubleTapOn() override { doubleTapOn_ = true; }
    void advertisingOn(int adType, double x, double y) override;

    bool screenSaverOff() const { return screenSaverOff_; }
    bool doubleTapIsOn() const { return doubleTapOn_; }
    bool advertisingIsOn() const { return advertisingOn_; }
    int advertisingType() const { return adType_; }

private:
    bool screenSaverOff_ = false;
    bool doubleTapOn_ = false;
    bool advertisingOn_ = false;
    int adType_ = 0;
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
