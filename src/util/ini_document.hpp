// The INI document (parse, serialize) and the numbers in it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vantora::platform {

// Reals in the file: the shortest text that reads back as the same double
// ("5", "0.1", "12.083333333333334"), the same in every locale.
std::string formatReal(double value);
// The whole text (surrounding blanks aside) must be a number; anything else,
// NaN and numbers beyond the range of a double included, is not one.
std::optional<double> parseReal(std::string_view text);

// An ordered INI document. Sections and keys keep the order in which they
// first appeared; a section or key seen twice is one (the last value counts).
// Keys before the first section header belong to the section "" (written back
// as "[]"), so a hand-edited file loses nothing. A line of bytes that are no
// text (not UTF-8, or with control characters) is damage and is dropped.
// Every name and value in a
// document is clean (see set()), so serialize() always writes a file that
// parses back to the same document.
class IniDocument {
public:
    static IniDocument parse(std::string_view bytes);
    std::string serialize() const;

    bool hasSection(std::string_view section) const;
    std::optional<std::string_view> get(std::string_view section, std::string_view key) const;
    // Creates the section and key when missing. Returns whether anything changed.
    // Names and the value are cleaned first so that no text can break the file
    // (what is stored is what a later get() and the next run read back):
    //   - line breaks, NUL and other control characters become a space,
    //     everywhere, and a byte that is no UTF-8 becomes '?';
    //   - surrounding spaces and tabs are dropped (the reader trims them too);
    //   - in a section name, ']' becomes ')' (it would end the header);
    //   - in a key, '=' becomes ':' (the first '=' splits key from value), and
    //     a leading ';' or '[' becomes '_' (the line would read as a comment
    //     or a section header).
    // A key that is empty after cleaning is no key: nothing is stored.
    // hasSection() and get() clean the names they look for the same way.
    bool set(std::string_view section, std::string_view key, std::string_view value);

    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
        bool operator==(const Section&) const = default;
    };
    const std::vector<Section>& sections() const { return sections_; }
    bool operator==(const IniDocument& other) const { return sections_ == other.sections_; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    // Name → position, so that parsing stays linear however many duplicates
    // a damaged file holds.
    using Index = std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>>;

    void readLine(std::string_view line, std::optional<std::size_t>& section);
    const Section* find(std::string_view section) const;
    // The position of the section, appended when new. Names here are clean.
    std::size_t sectionAt(std::string_view name);
    bool setClean(std::size_t section, std::string_view key, std::string_view value);

    std::vector<Section> sections_;
    Index sectionIndex_;
    std::vector<Index> keyIndex_;  // one per section, parallel to sections_
};

}  // namespace vantora::platform
