// What the page's mirror for assistive technology is given, frame by frame:
// the app's controls, or the backend's dialog while one is open over them.
// A list is handed on only when it differs from the last one, under a new
// generation, so the page changes its elements only when the screen did, and
// an element's activation names the list it came from.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/access.hpp"

namespace vantora::platform {

class AccessMirror {
public:
    enum class Source { App, Dialog };
    using Publish = std::function<void(std::uint64_t generation, Source source,
                                       const std::vector<AccessItem>&)>;

    explicit AccessMirror(Publish publish) : publish_(std::move(publish)) {}

    void update(std::vector<AccessItem> items, Source source);

    struct Entry {
        Source source;
        int index;
    };
    // What entry `index` of the list of `generation` stands for; none when
    // the page speaks of an older list or an index it never had.
    std::optional<Entry> entry(std::uint64_t generation, int index) const;

    std::uint64_t generation() const { return generation_; }

private:
    Publish publish_;
    std::vector<AccessItem> shown_;
    Source source_ = Source::App;
    std::uint64_t generation_ = 0;
};

}  // namespace vantora::platform
