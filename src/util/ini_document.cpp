// The text of the settings file: its numbers and its sections of keys.
#include "util/ini_document.hpp"

#include <cmath>

#include "util/plain_text.hpp"
#include "util/real_chars.hpp"

namespace vantora::platform {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A line break, NUL or other control character inside a name or value would
// split or cut the line it is written on, or make it read as damage; a space
// keeps the text readable and the file whole. A byte that is no UTF-8
// becomes '?'.
std::string withoutLineBreaks(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceAt(text, i);
        if (length == 0) {
            clean += '?';
            ++i;
        } else if (isControl(static_cast<unsigned char>(text[i]))) {
            clean += ' ';
            ++i;
        } else {
            clean.append(text.substr(i, length));
            i += length;
        }
    }
    return clean;
}

std::string cleanValue(std::string_view value) {
    return std::string(trimBlanks(withoutLineBreaks(value)));
}

std::string cleanSection(std::string_view section) {
    std::string clean = cleanValue(section);
    for (char& c : clean) {
        if (c == ']') c = ')';
    }
    return clean;
}

std::string cleanKey(std::string_view key) {
    std::string clean = cleanValue(key);
    for (char& c : clean) {
        if (c == '=') c = ':';
    }
    if (!clean.empty() && (clean.front() == ';' || clean.front() == '[')) clean.front() = '_';
    return clean;
}

}  // namespace

std::string formatReal(double value) {
    if (std::isnan(value)) return "nan";  // to_chars might say "-nan"
    return shortestChars(value);
}

std::optional<double> parseReal(std::string_view text) {
    text = trimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    const std::optional<double> value = fromChars(text);
    if (!value || std::isnan(*value)) return std::nullopt;
    return value;
}

IniDocument IniDocument::parse(std::string_view bytes) {
    if (bytes.starts_with(byteOrderMark)) bytes.remove_prefix(byteOrderMark.size());
    IniDocument doc;
    std::optional<std::size_t> section;  // none until a header or a key needs one
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        doc.readLine(trimBlanks(bytes.substr(start, end - start)), section);
        start = end + 1;
    }
    return doc;
}

// One trimmed line: a comment, a section header, a key=value entry, or
// something else, which is dropped. A header without its ']' is dropped too,
// and so is a line that is no text, so that damage is not carried into every
// later save.
void IniDocument::readLine(std::string_view line, std::optional<std::size_t>& section) {
    if (line.empty() || line.front() == ';' || !isPlainText(line)) return;
    if (line.front() == '[') {
        const std::size_t close = line.find(']');
        if (close != std::string_view::npos)
            section = sectionAt(cleanSection(line.substr(1, close - 1)));
        return;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    const std::string key = cleanKey(line.substr(0, equals));
    if (key.empty()) return;
    if (!section) section = sectionAt("");
    setClean(*section, key, cleanValue(line.substr(equals + 1)));
}

std::string IniDocument::serialize() const {
    std::string out;
    for (const Section& section : sections_) {
        if (!out.empty()) out += '\n';
        out += '[';
        out += section.name;
        out += "]\n";
        for (const auto& [key, value] : section.entries) {
            out += key;
            out += '=';
            out += value;
            out += '\n';
        }
    }
    return out;
}

bool IniDocument::hasSection(std::string_view section) const { return find(section) != nullptr; }

std::optional<std::string_view> IniDocument::get(std::string_view section,
                                                 std::string_view key) const {
    const Section* found = find(section);
    if (!found) return std::nullopt;
    const Index& keys = keyIndex_[static_cast<std::size_t>(found - sections_.data())];
    const auto entry = keys.find(cleanKey(key));
    if (entry == keys.end()) return std::nullopt;
    return std::string_view(found->entries[entry->second].second);
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string name = cleanKey(key);
    if (name.empty()) return false;
    return setClean(sectionAt(cleanSection(section)), name, cleanValue(value));
}

const IniDocument::Section* IniDocument::find(std::string_view section) const {
    const auto found = sectionIndex_.find(cleanSection(section));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

std::size_t IniDocument::sectionAt(std::string_view name) {
    if (const auto found = sectionIndex_.find(name); found != sectionIndex_.end()) {
        return found->second;
    }
    sections_.push_back(Section{std::string(name), {}});
    keyIndex_.emplace_back();
    sectionIndex_.emplace(std::string(name), sections_.size() - 1);
    return sections_.size() - 1;
}

bool IniDocument::setClean(std::size_t section, std::string_view key, std::string_view value) {
    auto& entries = sections_[section].entries;
    Index& keys = keyIndex_[section];
    if (const auto found = keys.find(key); found != keys.end()) {
        std::string& stored = entries[found->second].second;
        if (stored == value) return false;
        stored = value;
        return true;
    }
    entries.emplace_back(std::string(key), std::string(value));
    keys.emplace(std::string(key), entries.size() - 1);
    return true;
}

}  // namespace vantora::platform
