// The system's clock as the user's time zone shows it (the desktop's, and the
// browser's, whose C library takes the zone from the page).
#pragma once

#include <ctime>

#include "platform/local_time.hpp"

namespace vantora::platform {

LocalTime localTimeAt(std::time_t moment);
inline LocalTime localTimeNow() { return localTimeAt(std::time(nullptr)); }

}  // namespace vantora::platform
