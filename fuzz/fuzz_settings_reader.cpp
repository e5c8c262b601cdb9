// Any bytes as a settings file: the reader takes them, and reading what the
// writer then stores gives back the same document (a fixed point after one
// round), with no sanitizer report on the way.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/settings_file.hpp"

using vantora::platform::IniDocument;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string once = IniDocument::parse(bytes).serialize();
    const IniDocument reread = IniDocument::parse(once);
    const std::string twice = reread.serialize();
    if (twice != once) std::abort();
    if (!(IniDocument::parse(twice) == reread)) std::abort();
    // Every value that reads as a number writes back as the same number.
    for (const auto& section : reread.sections())
        for (const auto& [key, value] : section.entries)
            if (auto number = vantora::platform::parseReal(value)) {
                auto again = vantora::platform::parseReal(vantora::platform::formatReal(*number));
                if (!again || (*again != *number && !(*again == 0 && *number == 0))) std::abort();
            }
    return 0;
}
