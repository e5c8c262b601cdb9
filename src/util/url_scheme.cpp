/*
 * Checks and lowers the text before the first ':' one character at a time, by ASCII ranges, so the
 * locale has no say.
 */
#include "util/url_scheme.hpp"

namespace vantora::platform {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string urlScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !isLetter(url[0])) return {};
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        // One bad character discards what was gathered: "a/b:c" gives "", not "a".
        if (!isLetter(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return {};
        scheme += lower(c);
    }
    return scheme;
}

}  // namespace vantora::platform
