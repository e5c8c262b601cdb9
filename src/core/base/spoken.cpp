/*
 * Turns texts and times as the screens show them into words for a screen reader, and packs a role
 * and a name into an Access. The "#" that breaks lines on screen becomes a space, or a real line
 * end where lines are kept apart.
 */
#include "core/base/spoken.hpp"

#include <algorithm>
#include <cmath>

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
    std::size_t start = 0;
    // The <= lets the empty piece after a final "#" count as a line, and an empty text yields one
    // line end.
    while (start <= shown.size()) {
        std::size_t end = shown.find('#', start);
        if (end == std::string_view::npos) end = shown.size();
        const std::string_view line = shown.substr(start, end - start);
        // An empty line also has no character other than a dash, so it needs its own test to be
        // kept. "Title#-----#Go" becomes "Title" and "Go", each with a line end.
        if (line.find_first_not_of('-') != std::string_view::npos || line.empty())
            lines.append(line).append("\n");
        start = end + 1;
    }
    return lines;
}

std::string labelled(std::string_view label, std::string_view value) {
    std::string words(label);
    words += ' ';
    words += spokenText(value);
    return words;
}

std::string spokenDuration(double seconds) {
    // Rounded before it is split, so 59.7 is "1 minute" and not "60 seconds"; 89.6 is "1 minute 30
    // seconds". Negative times count as 0 and say "0 seconds".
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
