/*
 * Converts between the log's start text, its date fields and a plain day count in which 1970-01-01
 * is 0. Text is checked fully before any field is handed out, so a parsed start holds a real
 * calendar date. The day count makes neighbouring days differ by 1, which turns weeks and streaks
 * into simple arithmetic.
 */
#include "history/history_dates.hpp"

#include <cstdio>

namespace vantora {
namespace {

// The digits of text[at … at+count) as a number; none when one is no digit.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count) {
    // The caller must make sure that the range lies inside the text, as it is not checked here.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes the table.
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

// The offset after the time: "Z" or "±HH:MM"; none when it is neither.
std::optional<int> offsetMinutes(std::string_view rest) {
    if (rest == "Z") return 0;
    if (rest.size() != 6 || (rest[0] != '+' && rest[0] != '-') || rest[3] != ':')
        return std::nullopt;
    const auto hours = digits(rest, 1, 2), minutes = digits(rest, 4, 2);
    // The largest offset taken is 18:00 either way; 18:01 is refused.
    if (!hours || !minutes || *minutes > 59 || *hours * 60 + *minutes > 18 * 60)
        return std::nullopt;
    const int total = *hours * 60 + *minutes;
    return rest[0] == '-' ? -total : total;
}

}  // namespace

std::optional<LocalStart> parseStart(std::string_view text) {
    // The size is tested first because the positions after it are read directly: 19 characters of
    // date and time plus at least a "Z" make 20.
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
    const auto h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
    const auto offset = offsetMinutes(text.substr(19));
    if (!y || !mo || !d || !h || !mi || !s || !offset) return std::nullopt;
    // The month's range must be tested before daysInMonth is called. 2023-02-29 fails here,
    // 2024-02-29 passes.
    if (*y < 1970 || *mo < 1 || *mo > 12 || *d < 1 || *d > daysInMonth(*y, *mo))
        return std::nullopt;
    if (*h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    return LocalStart{*y, *mo, *d, *h, *mi, *s, *offset};
}

std::string formatStart(const LocalStart& s) {
    // The sign is split off first, as -30 / 60 is 0 and would lose it: -30 is written as "-00:30".
    // An offset of 0 gives "+00:00", not "Z"; parseStart reads both.
    const int offset = s.offsetMinutes < 0 ? -s.offsetMinutes : s.offsetMinutes;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", s.year, s.month,
                  s.day, s.hour, s.minute, s.second, s.offsetMinutes < 0 ? '-' : '+', offset / 60,
                  offset % 60);
    return text;
}

// The civil-calendar day count (March-based years, 400-year eras).
std::int64_t dayNumber(int year, int month, int day) {
    // With March as month 0, the leap day falls at the year's end, so no month after it shifts.
    // For 1970-01-01 the year is 1969, the era 4, the year of era 369, the day of year 306 and the
    // day of era 135080: 584388 + 135080 - 719468 = 0.
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate civilDate(std::int64_t day) {
    const std::int64_t z = day + 719468;
    // Division rounds toward zero, so a negative count is moved down first to land in the era
    // before.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing by 365; for day 0, (135080 - 92 + 3 - 0) / 365 gives
    // 369 again.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int d = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}

// 1970-01-01 was a Thursday, three days after a Monday.
std::int64_t weekStart(std::int64_t day) {
    // The second % 7 keeps days before 1970 in range, as % keeps the sign: day -4 gives -1, then
    // 6, a Sunday, and its week starts at -10.
    const std::int64_t weekday = ((day + 3) % 7 + 7) % 7;  // Monday 0 … Sunday 6
    return day - weekday;
}

}  // namespace vantora
