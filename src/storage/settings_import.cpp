/*
 * Judges a text in three steps, size, then each line, then the marker section, and returns the
 * first fault found as a readable phrase.
 */
#include "storage/settings_import.hpp"

#include "storage/settings_keys.hpp"
#include "util/ini_document.hpp"
#include "util/plain_text.hpp"

namespace vantora {

std::optional<std::string> settingsFileFault(std::string_view text) {
    if (text.size() > kLargestSettingsFile) return "it is larger than any settings file (1 MB)";
    std::size_t line = 1;
    for (std::size_t at = 0; at < text.size(); ++line) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view content = text.substr(at, end - at);
        // A CRLF file leaves '\r' at the line's end; it is no part of the content judged.
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
        if (!platform::isPlainText(content))
            return "line " + std::to_string(line) +
                   " is no text (a damaged file, or no settings file)";
        // Past the newline, or past the text's end after an unterminated last line, which ends the
        // loop.
        at = end + 1;
    }
    const platform::IniDocument doc = platform::IniDocument::parse(text);
    if (!doc.hasSection(kFirstUseSection))
        return "it is no settings file of this app (it has no [" + std::string(kFirstUseSection) +
               "] section)";
    return std::nullopt;
}

}  // namespace vantora
