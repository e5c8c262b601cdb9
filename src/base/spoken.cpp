/*
 * Turns shown texts and durations into words for a screen reader, and packs them with a role into
 * an access description.
 */
#include "base/spoken.hpp"

#include <algorithm>
#include <cmath>

#include "engine/text_layout.hpp"

namespace vantora {

namespace {

std::string counted(long n, const char* one, const char* many) {
    std::string words = std::to_string(n);
    words += ' ';
    words += n == 1 ? one : many;
    return words;
}

}  // namespace

std::string spokenText(std::string_view shown) {
    std::string words(shown);
    std::replace(words.begin(), words.end(), '#', ' ');
    return words;
}

// A line of only dashes (a title's underline) says nothing.
std::string spokenLines(std::string_view shown) {
    std::string lines;
    // With each text measuring 0 wide, no line breaks for its width, only where the text itself
    // has a break.
    const auto unwrapped = [](std::string_view) { return 0.0; };
    // An empty line also has no character but dashes, so it is tested first and stays as a blank
    // line.
    for (const std::string& line : platform::layoutLines(shown, 0, unwrapped))
        if (line.empty() || line.find_first_not_of('-') != std::string::npos)
            lines.append(line).append("\n");
    return lines;
}

std::string labelled(std::string_view label, std::string_view value) {
    std::string words(label);
    words += ' ';
    words += spokenText(value);
    return words;
}

std::string spokenDuration(double seconds) {
    // Rounded before it is split, so 119.6 reads "2 minutes" and never "1 minute 60 seconds"; a
    // negative length reads "0 seconds".
    const long whole = std::lround(std::max(0.0, seconds));
    const long minutes = whole / 60, rest = whole % 60;
    if (minutes == 0) return counted(rest, "second", "seconds");
    std::string words = counted(minutes, "minute", "minutes");
    if (rest > 0) {
        words += ' ';
        words += counted(rest, "second", "seconds");
    }
    return words;
}

platform::Access accessOf(platform::Role role, std::string name) {
    platform::Access a;
    a.role = role;
    a.name = std::move(name);
    return a;
}

}  // namespace vantora
