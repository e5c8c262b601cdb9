// Device switches on a desktop. The display is kept awake through SDL; a
// desktop has no double-tap gesture to switch on and no ad network, so those
// two do nothing. A desktop window has no back gesture (Escape and Backspace
// need a keyboard); only a build for Android has one.
#pragma once

#include "platform/services.hpp"

namespace vantora::platform {

class SdlDevice : public Device {
public:
    void powerSavingOff() override;
    void doubleTapOn() override {}
    void advertisingOn(int /*adType*/, double /*x*/, double /*y*/) override {}
    bool hasBackGesture() override;
    // A desktop has nothing to vibrate.
    void vibrate(int /*milliseconds*/) override {}
    LocalTime localTime() override;
};

}  // namespace vantora::platform
