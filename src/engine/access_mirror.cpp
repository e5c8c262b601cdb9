/*
 * Filters the lists of controls on their way to the page, and matches the page's later replies to
 * the list they were made for.
 */
#include "engine/access_mirror.hpp"

namespace vantora::platform {

void AccessMirror::update(std::vector<AccessItem> items, Source source) {
    // The generation test lets the very first list through, even an empty one that equals the
    // starting members.
    if (generation_ > 0 && source == source_ && items == shown_) return;
    shown_ = std::move(items);
    source_ = source;
    ++generation_;
    publish_(generation_, source_, shown_);
}

std::optional<AccessMirror::Entry> AccessMirror::entry(std::uint64_t generation, int index) const {
    if (generation != generation_ || index < 0 || index >= static_cast<int>(shown_.size()))
        return std::nullopt;
    return Entry{source_, index};
}

}  // namespace vantora::platform
