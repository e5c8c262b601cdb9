/*
 * Builds a link from the build's settings and hands it to the system. If nothing takes it, the
 * fallback listed for it, if there is one, gets a single try.
 */
#include "shell/open_link.hpp"

#include <array>
#include <utility>

#include "platform/log.hpp"

namespace vantora {

namespace {

// A link, and what opens in its place where nothing takes it.
constexpr std::array<std::pair<LinkOf, LinkOf>, 1> kFallbacks{{{storeLink, storeWebPageLink}}};

LinkOf fallbackOf(LinkOf link) {
    // Links are compared as function pointers, so only the very function listed here has a
    // fallback.
    for (const auto& [from, to] : kFallbacks)
        if (from == link) return to;
    return nullptr;
}

}  // namespace

void openLink(Context& ctx, LinkOf link) {
    const LinkSettings settings = buildLinkSettings();
    const std::string url = link(settings);
    using platform::UrlOpenResult;
    UrlOpenResult result = ctx.sv.urls.open(url);
    const LinkOf fallback = fallbackOf(link);
    if (result == UrlOpenResult::NoHandler && fallback) result = ctx.sv.urls.open(fallback(settings));
    if (result != UrlOpenResult::NoHandler) return;
    // The key holds the first link, even when the fallback was tried too.
    ctx.sv.log.once(platform::LogLevel::Warning, "no-handler:" + url,
                    "nothing on this system opens " + url);
}

}  // namespace vantora
