/*
 * Percent-encodes text and joins key-value pairs into a link's query string; the joining encodes
 * nothing, so values must go through the encoder first.
 */
#include "shell/url_encode.hpp"

namespace vantora {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string urlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (const char ch : text) {
        // Without the unsigned step, a negative char would shift to a negative kHex index below.
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            // Byte 0xE9 gives 14, then 9: "%E9".
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

std::string queryString(std::initializer_list<QueryPair> pairs) {
    std::string query;
    for (const QueryPair& p : pairs) {
        query += query.empty() ? '?' : '&';
        query.append(p.key).append("=").append(p.value);
    }
    return query;
}

}  // namespace vantora
