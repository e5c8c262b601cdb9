/*
 * Works out a picture's size by searching the text of its root tag, without parsing the XML.
 * svgSize() cuts the tag out, looks attributes up in it and turns their values into numbers; a
 * missing or unusable value comes back as nullopt and leads on to the viewBox or to no size at
 * all. The views passed between the helpers point into the caller's document, so no text is
 * copied.
 */
#include "platform/sdl/svg_size.hpp"

#include <charconv>

namespace vantora::platform {
namespace {

// The text of the root <svg ...> tag, attributes only.
std::optional<std::string_view> rootTag(std::string_view document) {
    std::size_t at = 0;
    while ((at = document.find("<svg", at)) != std::string_view::npos) {
        std::size_t after = at + 4;
        // A blank must follow, so a longer name such as "<svgx" does not match.
        if (after < document.size() && (document[after] == ' ' || document[after] == '\t' ||
                                        document[after] == '\n' || document[after] == '\r')) {
            std::size_t end = document.find('>', after);
            if (end == std::string_view::npos) return std::nullopt;
            return document.substr(after, end - after);
        }
        at = after;
    }
    return std::nullopt;
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == ':';
}

std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // Keeps "width" from matching inside "stroke-width", where the character before it is a
        // name character.
        bool startsName = at == 0 || !isNameChar(tag[at - 1]);
        std::size_t eq = tag.find_first_not_of(" \t\r\n", at + name.size());
        // Moved on before the checks, so that each continue searches past this match.
        at += name.size();
        if (!startsName || eq == std::string_view::npos || tag[eq] != '=') continue;
        std::size_t quote = tag.find_first_not_of(" \t\r\n", eq + 1);
        if (quote == std::string_view::npos || (tag[quote] != '"' && tag[quote] != '\'')) continue;
        std::size_t close = tag.find(tag[quote], quote + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(quote + 1, close - quote - 1);
    }
    return std::nullopt;
}

// Reads a number at the front of `text`, advancing past it and any
// separators (blanks, commas) that follow.
std::optional<double> takeNumber(std::string_view& text) {
    // from_chars skips no blanks itself, so separators go before the number; those after it stay
    // for the next call.
    std::size_t start = text.find_first_not_of(" \t\r\n,");
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{}) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// "120", "120px", " 120.5 " are lengths in user units; "50%" or "3cm" are not.
std::optional<double> userLength(std::string_view text) {
    // takeNumber() shortens text, so what is left is the unit: "120px" leaves "px", while "50%"
    // leaves "%" and is refused.
    std::optional<double> value = takeNumber(text);
    std::size_t rest = text.find_first_not_of(" \t\r\n");
    std::string_view unit = rest == std::string_view::npos ? "" : text.substr(rest);
    while (!unit.empty() && (unit.back() == ' ' || unit.back() == '\t')) unit.remove_suffix(1);
    if (!value || *value <= 0 || !(unit.empty() || unit == "px")) return std::nullopt;
    return value;
}

// The first two numbers, the origin, are read only to get past them: "0 0 24 48" gives 24 × 48.
std::optional<Size> viewBoxSize(std::string_view text) {
    double numbers[4];
    for (double& number : numbers) {
        std::optional<double> value = takeNumber(text);
        if (!value) return std::nullopt;
        number = *value;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return Size{numbers[2], numbers[3]};
}

}  // namespace

std::optional<Size> svgSize(std::string_view document) {
    std::optional<std::string_view> tag = rootTag(document);
    if (!tag) return std::nullopt;
    std::optional<double> w, h;
    if (auto text = attribute(*tag, "width")) w = userLength(*text);
    if (auto text = attribute(*tag, "height")) h = userLength(*text);
    // Both or neither: width="100%" with height="50" and viewBox="0 0 24 48" gives 24 × 48, not a
    // mix.
    if (w && h) return Size{*w, *h};
    if (auto text = attribute(*tag, "viewBox")) return viewBoxSize(*text);
    return std::nullopt;
}

}  // namespace vantora::platform
