// Whether bytes are text as this app writes it: UTF-8 without control
// characters (a tab aside).
#pragma once

#include <cstddef>
#include <string_view>

namespace vantora::platform {

bool isControl(unsigned char c);
// The length of the UTF-8 sequence at `i` (a byte of ASCII is one), or 0
// when the bytes there are no UTF-8.
std::size_t utf8SequenceAt(std::string_view text, std::size_t i);
// UTF-8 without control characters (a tab aside). A line with other bytes
// is damage (a file partly overwritten), not text.
bool isPlainText(std::string_view line);

}  // namespace vantora::platform
