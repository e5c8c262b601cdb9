// A moment as the user's clock shows it: the local date and time to the
// second, and how far the local time is ahead of UTC (negative west of it),
// as the training log writes a workout's start.
#pragma once

namespace vantora::platform {

struct LocalTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int offsetMinutes = 0;
    bool operator==(const LocalTime&) const = default;
};

}  // namespace vantora::platform
