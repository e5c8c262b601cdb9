// Opening a link of the share screen or the rate prompt with the system's
// browser or store.
#pragma once

#include <string>

#include "base/context.hpp"
#include "shell/share_links.hpp"

namespace vantora {

using LinkOf = std::string (*)(const LinkSettings&);

// Whether this build and system have the link at all (share_links.hpp).
bool hasLink(const Context& ctx, LinkOf link);

// Opens the link once. Where nothing on the system takes links of its
// scheme, its fallback opens instead: the website for the rate link (a
// desktop without a software centre). When neither is taken, or the build
// has no such link, that is said once per link on the Log (a link that could
// not be opened at all the opener has said itself).
void openLink(Context& ctx, LinkOf link);

}  // namespace vantora
