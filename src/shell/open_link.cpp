/*
 * Builds a link from the current settings and hands it to the system, trying a second link when
 * nothing takes the first. The builder function doubles as the link's identity: fallbacks are
 * found by comparing function pointers.
 */
#include "shell/open_link.hpp"

#include <array>
#include <utility>

#include "util/log.hpp"

namespace vantora {

namespace {

// A link, and what opens in its place where nothing takes it.
constexpr std::array<std::pair<LinkOf, LinkOf>, 1> kFallbacks{{{rateLink, websiteLink}}};

std::string fallbackOf(LinkOf link, const LinkSettings& settings) {
    for (const auto& [from, to] : kFallbacks)
        if (from == link) return to(settings);
    return {};
}

}  // namespace

bool hasLink(const Context& ctx, LinkOf link) { return !link(linkSettings(ctx)).empty(); }

void openLink(Context& ctx, LinkOf link) {
    const LinkSettings settings = linkSettings(ctx);
    const std::string url = link(settings);
    if (url.empty()) {
        ctx.sv.log.once(platform::LogLevel::Warning, "no-link",
                        "this build has no website to open");
        return;
    }
    using platform::UrlOpenResult;
    UrlOpenResult result = ctx.sv.urls.open(url);
    const std::string fallback = fallbackOf(link, settings);
    // Where there is no store, rateLink already returns the website's link, so both are equal and
    // the same link is not tried twice.
    if (result == UrlOpenResult::NoHandler && !fallback.empty() && fallback != url)
        result = ctx.sv.urls.open(fallback);
    if (result != UrlOpenResult::NoHandler) return;
    // The key contains the link, so each distinct link gets its own message.
    ctx.sv.log.once(platform::LogLevel::Warning, "no-handler:" + url,
                    "nothing on this system opens " + url);
}

}  // namespace vantora
