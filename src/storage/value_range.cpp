#include "storage/value_range.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/settings_file.hpp"

namespace vantora {

double ValueRange::nearest(double value) const {
    if (whole) value = std::round(value);
    return std::clamp(value, lowest, highest) + 0.0;
}

double readStoredReal(const platform::SettingsFile& ini, std::string_view section,
                      std::string_view key, double readDefault,
                      const std::optional<ValueRange>& range) {
    // The reader gives NaN for no number only through its fallback: it never
    // takes NaN from the file.
    const double stored = ini.readReal(section, key, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(stored)) return readDefault;
    if (!range) return stored;
    if (range->outsideReadsAsDefault && !range->holds(stored)) return readDefault;
    return range->nearest(stored);
}

}  // namespace vantora
