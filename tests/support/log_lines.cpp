/*
 * Splits captured log text into lines and picks those that start with a given tag.
 */
#include "support/log_lines.hpp"

#include <sstream>

namespace vantora::testing {

std::vector<std::string> linesOf(std::string_view said) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(said)};
    // getline drops the newline, so a final newline adds no empty line, and empty text gives no
    // lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> linesTagged(std::string_view said, std::string_view tag) {
    std::vector<std::string> tagged;
    // The closing colon makes the tag match whole: "warn" does not pick "warning" lines.
    const std::string start = "vantora: " + std::string(tag) + ": ";
    for (std::string& line : linesOf(said))
        if (line.starts_with(start)) tagged.push_back(std::move(line));
    return tagged;
}

}  // namespace vantora::testing
