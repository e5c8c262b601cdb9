// What a Log said, line by line, for tests to compare.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantora::testing {

std::vector<std::string> linesOf(std::string_view said);
// Only the lines of one level: "error", "warning" or "info".
std::vector<std::string> linesTagged(std::string_view said, std::string_view tag);

}  // namespace vantora::testing
