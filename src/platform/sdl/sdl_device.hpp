// Device switches on a desktop. The display is kept awake through SDL; a
// desktop has no double-tap gesture to switch on and no ad network, so those
// two do nothing.
#pragma once

#include "platform/services.hpp"

namespace vantora::platform {

class SdlDevice : public Device {
public:
    void powerSavingOff() override;
    void doubleTapOn() override {}
    void advertisingOn(int /*adType*/, double /*x*/, double /*y*/) override {}
};

}  // namespace vantora::platform
