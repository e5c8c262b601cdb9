// The start of a logged workout as the log writes it: the local date and
// time and the local offset from UTC, "2027-01-02T06:30:05+01:00" (ISO 8601,
// to the second). The days and weeks of the history are the local dates the
// starts give, so a change of the clocks for daylight saving, a trip across
// time zones or the turn of a year moves no workout to another day.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/local_time.hpp"

namespace vantora {

using LocalStart = platform::LocalTime;

// Exactly "YYYY-MM-DDTHH:MM:SS±HH:MM" (or "Z" for +00:00) naming a real day
// and time (years 1970 to 9999, offsets within ±18 hours); anything else is
// no start.
std::optional<LocalStart> parseStart(std::string_view text);
std::string formatStart(const LocalStart& start);

// Days since 1970-01-01 of a date (the civil calendar, which every date of
// parseStart is in).
std::int64_t dayNumber(int year, int month, int day);
inline std::int64_t dayNumber(const LocalStart& s) { return dayNumber(s.year, s.month, s.day); }
// The day number of the Monday of the week (Monday to Sunday) holding `day`.
std::int64_t weekStart(std::int64_t day);
// The date of a day number, for the charts' labels.
struct CivilDate {
    int year, month, day;
};
CivilDate civilDate(std::int64_t day);

}  // namespace vantora
