/*
 * Splits a moment into local calendar fields with localtime_r; if that fails, the result is a
 * default LocalTime.
 */
#include "engine/local_clock.hpp"

namespace vantora::platform {

LocalTime localTimeAt(std::time_t moment) {
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) return {};
    // tm_year counts from 1900, tm_mon from 0, and tm_gmtoff is in seconds: 3600 becomes 60.
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec > 59 ? 59 : local.tm_sec,  // a leap second shows as :59
            static_cast<int>(local.tm_gmtoff / 60)};
}

}  // namespace vantora::platform
