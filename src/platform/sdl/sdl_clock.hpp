// Milliseconds on SDL's performance counter, which never goes backwards,
// counted from the moment the clock was made.
#pragma once

#include <cstdint>

#include "platform/services.hpp"

namespace vantora::platform {

class SdlClock : public Clock {
public:
    SdlClock();
    double nowMillis() override;

private:
    std::uint64_t start_;
    double ticksPerMilli_;
};

}  // namespace vantora::platform
