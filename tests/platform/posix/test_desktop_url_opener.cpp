// The desktop's URL opener, on programs that only pretend: which links go to
// xdg-open and with which arguments, when the desktop is asked for a
// handler and what its answer means, and what is said when opening fails.
// No browser ever starts here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/posix/desktop_url_opener.hpp"
#include "platform/programs.hpp"
#include "support/log_lines.hpp"
#include "util/log.hpp"
#include "util/url_scheme.hpp"

namespace vantora::platform {
namespace {

using Words = std::vector<std::string>;

// Answers xdg-mime as told, and notes every program asked for.
class FakePrograms final : public Programs {
public:
    int run(const Words& argv, std::string& out, int limitMillis) override {
        ran.push_back(argv);
        limits.push_back(limitMillis);
        out = queryOutput;
        return queryStatus;
    }
    int start(const Words& argv) override {
        started.push_back(argv);
        return startResult < 0 ? startResult : static_cast<int>(started.size());
    }
    std::optional<int> exited(int id) override {
        auto it = exits.find(id);
        if (it == exits.end()) return std::nullopt;
        const int status = it->second;
        exits.erase(it);
        return status;
    }

    std::string queryOutput;
    int queryStatus = 0;
    int startResult = 1;       // below 0: the error start() gives
    std::map<int, int> exits;  // id → exit status, for the next exited()
    std::vector<Words> ran, started;
    std::vector<int> limits;
};

struct Opener {
    std::vector<std::string> warnings() const {
        return testing::linesTagged(said.str(), "warning");
    }
    FakePrograms programs;
    std::ostringstream said;
    Log log{said};
    DesktopUrlOpener urls{programs, log};
};

const Words kMarketQuery{"xdg-mime", "query", "default", "x-scheme-handler/market"};
const std::string kStoreLink = "market://details?id=com.example.boxing";

TEST(DesktopUrlOpener, AWebLinkGoesToXdgOpenAsOneArgumentWithoutAQuery) {
    Opener o;
    // Text a shell would act on, and a space: it must arrive as it is.
    const std::string url = "https://x.test/a?b=1&c=$(touch /tmp/no)`id` ;rm 'q' \"d\"";
    EXPECT_EQ(o.urls.open(url), UrlOpenResult::Opened);
    EXPECT_THAT(o.programs.started, ::testing::ElementsAre(Words{"xdg-open", url}));
    EXPECT_TRUE(o.programs.ran.empty());
    EXPECT_EQ(o.said.str(), "");
}

struct QueryCase {
    const char* name;
    std::string output;
    int status;
    UrlOpenResult expected;
};

std::ostream& operator<<(std::ostream& out, const QueryCase& c) { return out << c.name; }

class HandlerQuery : public ::testing::TestWithParam<QueryCase> {};

// Only a query that ran and named a handler lets the link go to xdg-open;
// anything else sends nothing anywhere and no message: the caller has a
// page to fall back on.
TEST_P(HandlerQuery, DecidesWhetherTheStoreLinkIsHandedOn) {
    Opener o;
    o.programs.queryOutput = GetParam().output;
    o.programs.queryStatus = GetParam().status;
    EXPECT_EQ(o.urls.open(kStoreLink), GetParam().expected);
    EXPECT_THAT(o.programs.ran, ::testing::ElementsAre(kMarketQuery));
    EXPECT_THAT(o.programs.limits, ::testing::Each(::testing::Gt(0)));
    std::vector<Words> started;
    if (GetParam().expected == UrlOpenResult::Opened) started.push_back({"xdg-open", kStoreLink});
    EXPECT_EQ(o.programs.started, started);
    EXPECT_EQ(o.said.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HandlerQuery,
    ::testing::Values(QueryCase{"Named", "org.example.Store.desktop\n", 0, UrlOpenResult::Opened},
                      QueryCase{"Empty", "", 0, UrlOpenResult::NoHandler},
                      QueryCase{"Blank", " \n\t\n", 0, UrlOpenResult::NoHandler},
                      QueryCase{"QueryFailed", "org.example.Store.desktop\n", 1,
                                UrlOpenResult::NoHandler},
                      QueryCase{"NoXdgMime", "", -ENOENT, UrlOpenResult::NoHandler},
                      QueryCase{"QueryOverran", "", -ETIMEDOUT, UrlOpenResult::NoHandler}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopUrlOpener, AsksForTheSchemeInLowerCase) {
    Opener o;
    o.urls.open("MARKET://details?id=a.b");
    EXPECT_THAT(o.programs.ran, ::testing::ElementsAre(kMarketQuery));
}

// Said once per link, however often it is tapped; another link says its own.
TEST(DesktopUrlOpener, WithoutXdgOpenEachLinkFailsWithOneLine) {
    Opener o;
    o.programs.startResult = -ENOENT;
    EXPECT_EQ(o.urls.open("https://a.test/"), UrlOpenResult::Failed);
    EXPECT_EQ(o.urls.open("https://a.test/"), UrlOpenResult::Failed);
    EXPECT_EQ(o.urls.open("https://b.test/"), UrlOpenResult::Failed);
    EXPECT_THAT(o.warnings(),
                ::testing::ElementsAre(
                    "vantora: warning: This link cannot be opened here: no program opens it. "
                    "(https://a.test/: xdg-open: " +
                        std::string(std::strerror(ENOENT)) + ")",
                    "vantora: warning: This link cannot be opened here: no program opens it. "
                    "(https://b.test/: xdg-open: " +
                        std::string(std::strerror(ENOENT)) + ")"));
}

TEST(DesktopUrlOpener, AnXdgOpenThatEndsWithAFailureIsSaidOnceAtALaterPoll) {
    Opener o;
    ASSERT_EQ(o.urls.open("https://a.test/"), UrlOpenResult::Opened);  // id 1
    ASSERT_EQ(o.urls.open("https://b.test/"), UrlOpenResult::Opened);  // id 2
    o.urls.poll();
    EXPECT_EQ(o.said.str(), "") << "both still run";
    o.programs.exits = {{1, 4}, {2, 0}};
    o.urls.poll();
    EXPECT_THAT(o.warnings(),
                ::testing::ElementsAre("vantora: warning: This link cannot be opened here: no "
                                       "program opens it. (https://a.test/: xdg-open "
                                       "ended with status 4)"));
    ASSERT_EQ(o.urls.open("https://a.test/"), UrlOpenResult::Opened);  // id 3
    o.programs.exits = {{3, 4}};
    o.urls.poll();
    EXPECT_EQ(o.warnings().size(), 1u) << o.said.str();
}

// Such a text could also be read by xdg-open as an option or a file.
TEST(DesktopUrlOpener, TextWithoutASchemeIsNeverHandedOn) {
    for (const std::string text : {"--help", "-x:y", "www.example.test", "", ":x", "a b:c"}) {
        Opener o;
        EXPECT_EQ(o.urls.open(text), UrlOpenResult::Failed) << text;
        EXPECT_TRUE(o.programs.started.empty()) << text;
        EXPECT_TRUE(o.programs.ran.empty()) << text;
        EXPECT_EQ(o.warnings().size(), 1u) << text;
    }
}

TEST(UrlScheme, IsTheLowerCasePartBeforeTheColonWhenItCanBeAScheme) {
    const std::pair<const char*, const char*> cases[] = {{"market://details?id=a", "market"},
                                                         {"HTTPS://x", "https"},
                                                         {"a+b-c.d1:x", "a+b-c.d1"},
                                                         {"mailto:x@y", "mailto"},
                                                         {"1http://x", ""},
                                                         {"-e:x", ""},
                                                         {"ht tp://x", ""},
                                                         {"noscheme", ""},
                                                         {":x", ""},
                                                         {"", ""}};
    for (const auto& [url, scheme] : cases) EXPECT_EQ(urlScheme(url), scheme) << url;
}

}  // namespace
}  // namespace vantora::platform
