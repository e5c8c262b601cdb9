// Whether a text may replace the settings file: a whole settings file of
// this app, as one it wrote. A line that is no text (a file partly
// overwritten, another kind of file) or a text without the first-use marker
// is refused, naming the line or what is missing; values out of their
// range are read as the app reads any stored value (brought into range).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantora {

inline constexpr std::size_t kLargestSettingsFile = 1 << 20;  // bytes

// Why the text is no whole settings file; none when it is one.
std::optional<std::string> settingsFileFault(std::string_view text);

}  // namespace vantora
