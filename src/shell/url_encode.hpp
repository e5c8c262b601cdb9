// Building query strings for the links the app opens.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vantora {

// Percent-encodes every byte but the unreserved characters A–Z a–z 0–9
// - . _ ~, so the result is safe as a query value whatever the text holds
// (UTF-8 text is encoded byte by byte: "é" becomes "%C3%A9").
std::string urlEncode(std::string_view text);

struct QueryPair {
    std::string_view key;
    std::string_view value;  // as it goes into the link: encode it first
};

// "?k1=v1&k2=v2", the pairs in the order given.
std::string queryString(std::initializer_list<QueryPair> pairs);

}  // namespace vantora
