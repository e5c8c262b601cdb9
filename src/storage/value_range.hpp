// The values a stored real may take, and how a number read from the settings
// file is brought into them: a hand-edited or damaged file may hold anything
// a number can be, and the app only ever works with values it could have
// stored itself.
#pragma once

#include <optional>
#include <string_view>

namespace vantora {

namespace platform {
class SettingsFile;
}

struct ValueRange {
    double lowest;
    double highest;
    bool whole = false;
    // A value outside reads as the key's read default instead of the
    // nearest end: a volume of 250 in a damaged file is no loud setting the
    // user chose.
    bool outsideReadsAsDefault = false;

    bool holds(double value) const { return value >= lowest && value <= highest; }

    // A value inside stays exactly as it is. A whole range first takes the
    // nearest whole number (half away from zero: 2.5 gives 3); a value
    // outside becomes the nearer end, an infinity the end it points to.
    // −0 gives 0.
    double nearest(double value) const;
};

// The real under `section` and `key`, brought into `range` when there is
// one; `readDefault`, as it stands, when the key is missing or its value is
// no number at all ("nan", text), or lies outside a range that reads such a
// value as the default.
double readStoredReal(const platform::SettingsFile& ini, std::string_view section,
                      std::string_view key, double readDefault,
                      const std::optional<ValueRange>& range);

}  // namespace vantora
