// Ids come from the settings file as numbers that may be anything a hand
// could type. Only a whole number from 0 up to a table's size names a row of
// it, so nothing reads past the table's end or grows it.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

namespace vantora {

inline std::optional<std::size_t> wholeIndexBelow(double id, std::size_t size) {
    if (!(id >= 0 && id < static_cast<double>(size)) || id != std::floor(id)) return std::nullopt;
    return static_cast<std::size_t>(id);
}

}  // namespace vantora
