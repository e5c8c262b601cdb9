/*
 * Opens links by starting xdg-open and not waiting for it. open() settles at once what it can: no
 * scheme, no handler, or a program that does not start. Runs that did start wait in started_ until
 * poll() finds them ended and logs the failures.
 */
#include "platform/posix/desktop_url_opener.hpp"

#include <algorithm>
#include <cstring>

#include "platform/programs.hpp"
#include "util/log.hpp"
#include "util/url_scheme.hpp"

namespace vantora::platform {

namespace {

bool isWeb(const std::string& scheme) { return scheme == "http" || scheme == "https"; }

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

UrlOpenResult DesktopUrlOpener::open(std::string_view url) {
    poll();
    const std::string text(url);
    const std::string scheme = urlScheme(text);
    if (scheme.empty()) {
        fail(text, "it is not a URL");
        return UrlOpenResult::Failed;
    }
    // Web links skip the query, which can hold the caller for up to kQueryLimitMillis.
    if (!isWeb(scheme) && !hasHandler(scheme)) return UrlOpenResult::NoHandler;
    const int id = programs_.start({"xdg-open", text});
    // A negative id is a negated errno, hence strerror(-id).
    if (id < 0) {
        fail(text, std::string("xdg-open: ") + std::strerror(-id));
        return UrlOpenResult::Failed;
    }
    started_.push_back({id, text});
    // Opened means only that xdg-open started; it can still fail later.
    return UrlOpenResult::Opened;
}

// A query that cannot run, fails or overruns names no handler either.
bool DesktopUrlOpener::hasHandler(const std::string& scheme) {
    std::string handler;
    const int status = programs_.run({"xdg-mime", "query", "default", "x-scheme-handler/" + scheme},
                                     handler, kQueryLimitMillis);
    // Status 0 alone is not enough, as a query can succeed and print nothing but a newline.
    return status == 0 && !isBlank(handler);
}

void DesktopUrlOpener::poll() {
    // A run without a status yet stays for a later poll; one that has ended is dropped, so it is
    // reported at most once.
    std::erase_if(started_, [this](const Started& run) {
        const std::optional<int> status = programs_.exited(run.id);
        if (!status) return false;
        if (*status > 0) fail(run.url, "xdg-open ended with status " + std::to_string(*status));
        return true;
    });
}

// Said once per link: a user who taps it again learns nothing new.
void DesktopUrlOpener::fail(const std::string& url, const std::string& why) {
    log_.problem(LogLevel::Warning, "url:" + url,
                 "This link cannot be opened here: no program opens it.", url + ": " + why);
}

}  // namespace vantora::platform
