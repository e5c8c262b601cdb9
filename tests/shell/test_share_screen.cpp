// The share screen: the four links (and the store's web page) as exact
// strings, the percent-encoder behind them, each button opening its link
// once per press, and the store's web page where no store app is.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/share_links.hpp"
#include "shell/url_encode.hpp"
#include "support/log_lines.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

// An invented host and package name, so the expected strings below depend on the settings passed
// in and not on the app's own, which the button tests take from buildLinkSettings().
constexpr LinkSettings kSettings{"www.example.test", "com.example.boxing"};

// The builder is held as a function pointer, so one test body covers them all. `what` becomes the
// test name's suffix: letters and digits, unique in the suite.
struct LinkCase {
    const char* what;
    std::string (*link)(const LinkSettings&);
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const LinkCase& c) { return out << c.what; }

class ShareLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ShareLinks, AreBuiltExactly) { EXPECT_EQ(GetParam().link(kSettings), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Links, ShareLinks,
    ::testing::Values(
        LinkCase{"facebook", facebookShareLink,
                 "http://www.facebook.com/sharer/sharer.php?u=www.example.test"
                 "&t=Check%20out%20this%20great%20heavy%20bag%20training%20app"},
        LinkCase{"website", websiteLink, "http://www.example.test/"},
        LinkCase{"twitter", twitterShareLink,
                 "https://twitter.com/intent/tweet"
                 "?original_referer=http%3A%2F%2Fwww.example.test"
                 "&text=Check%20out%20Vantora%20Workout%20Timer.%20%20Create%20customized"
                 "%20shadow%20boxing%20and%20heavybag%20workouts."
                 "&hashtags=fitness,mma"
                 "&url=http%3A%2F%2Fwww.example.test"},
        LinkCase{"store", storeLink, "market://details?id=com.example.boxing"},
        LinkCase{"storeWebPage", storeWebPageLink,
                 "https://play.google.com/store/apps/details?id=com.example.boxing"}),
    [](const auto& info) { return std::string(info.param.what); });

// `text` is a std::string because one case begins with a zero byte, which would end a C string at
// once. The encoded form is plain ASCII without zero bytes, so a pointer will do.
struct EncodeCase {
    std::string text;
    const char* encoded;
};

// Prints the encoded form, since the raw text may hold control bytes. The quotes keep the empty
// case visible.
std::ostream& operator<<(std::ostream& out, const EncodeCase& c) {
    return out << "\"" << c.encoded << "\"";
}

class UrlEncode : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(UrlEncode, LeavesOnlyUnreservedCharactersAsTheyAre) {
    EXPECT_EQ(urlEncode(GetParam().text), GetParam().encoded);
}

// "ber" is a literal of its own because a hex escape takes every hex digit that follows: "\xBCber"
// would swallow the b and the e. The explicit length 3 keeps the zero byte and what follows it.
INSTANTIATE_TEST_SUITE_P(
    Texts, UrlEncode,
    ::testing::Values(EncodeCase{"", ""}, EncodeCase{"a b", "a%20b"},
                      EncodeCase{"two  spaces", "two%20%20spaces"},
                      EncodeCase{"a&b=c", "a%26b%3Dc"},
                      EncodeCase{"http://x.test/p?q#f", "http%3A%2F%2Fx.test%2Fp%3Fq%23f"},
                      EncodeCase{"AZaz09-._~", "AZaz09-._~"},
                      EncodeCase{"+,;%'\"!*()", "%2B%2C%3B%25%27%22%21%2A%28%29"},
                      // UTF-8 text byte by byte, in capital hex digits.
                      EncodeCase{"Faust\xC3\xBC" "ber", "Faust%C3%BCber"},
                      EncodeCase{"\xE2\x80\x94", "%E2%80%94"},
                      EncodeCase{std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
                      EncodeCase{"tab\tnew\nline", "tab%09new%0Aline"}));

// A press held on the button for this many frames, the press frame included:
// longer than any tap.
constexpr int kHeldFrames = 90;

struct ButtonCase {
    const char* name;
    std::string (*link)(const LinkSettings&);
};

std::ostream& operator<<(std::ostream& out, const ButtonCase& c) { return out << c.name; }

class ShareScreen : public ::testing::Test {
protected:
    // The sounds are cleared last, so the tests count only those that their own presses make.
    void SetUp() override {
        app.startUp();
        app.open(ScreenId::rmShare);
        app.clearSounds();
    }
    // Presses the middle of the button, keeps the press for kHeldFrames frames and lifts at the
    // same point; the last frame lets the app handle the lift. A missing button fails the test but
    // returns only from this helper, so the caller carries on.
    void holdAndRelease(const char* name) {
        const platform::Control* c = app.rt().first(name);
        ASSERT_NE(c, nullptr) << name;
        const platform::Rect r = app.rt().bounds(*c);
        app.pressAt(r.x + r.w / 2, r.y + r.h / 2);
        app.runFrames(kHeldFrames);
        app.releaseAt(r.x + r.w / 2, r.y + r.h / 2);
        app.runFrames(1);
    }
    std::vector<std::string> warnings() const {
        return testing::linesTagged(app.logText(), "warning");
    }
    TestApp app;
};

// ShareScreen is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class ShareButtons : public ShareScreen, public ::testing::WithParamInterface<ButtonCase> {};

// However long the finger stays, a press opens the link once, with one click.
TEST_P(ShareButtons, OpenTheirLinkOncePerPressWithAClick) {
    holdAndRelease(GetParam().name);
    const std::string link = GetParam().link(buildLinkSettings());
    EXPECT_EQ(app.backend().urls.opened, std::vector<std::string>{link});
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
    // The second press shows that the lift made the button ready again. Nothing is cleared in
    // between, so both records grow to two entries.
    holdAndRelease(GetParam().name);
    EXPECT_EQ(app.backend().urls.opened, std::vector<std::string>(2, link));
    EXPECT_EQ(app.soundNames(), std::vector<std::string>(2, "sndButton"));
    EXPECT_EQ(app.screenId(), ScreenId::rmShare);
    EXPECT_TRUE(app.backend().urls.refused.empty());
}

// Each button is tied to a link by behaviour, not by name: objShareReddit opens the website link.
INSTANTIATE_TEST_SUITE_P(Buttons, ShareButtons,
                         ::testing::Values(ButtonCase{"objShareFacebook", facebookShareLink},
                                           ButtonCase{"objShareReddit", websiteLink},
                                           ButtonCase{"objShareTwitter", twitterShareLink},
                                           ButtonCase{"objShareRate", storeLink}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShareScreen, WithoutAStoreAppTheStoreLinkOpensTheStoresWebPage) {
    app.backend().urls.schemesWithoutHandler = {"market"};
    holdAndRelease("objShareRate");
    // The store link is tried first and refused; only then does the web page open.
    EXPECT_EQ(app.backend().urls.refused,
              std::vector<std::string>{storeLink(buildLinkSettings())});
    EXPECT_EQ(app.backend().urls.opened,
              std::vector<std::string>{storeWebPageLink(buildLinkSettings())});
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
    EXPECT_TRUE(warnings().empty()) << app.logText();
}

// Only the store link has a page to fall back on.
TEST_F(ShareScreen, ALinkNothingTakesIsSaidOnceAndNothingElseOpens) {
    // With https refused as well, the store's web page fails too.
    app.backend().urls.schemesWithoutHandler = {"market", "https", "http"};
    for (const char* name : {"objShareRate", "objShareRate", "objShareFacebook"}) holdAndRelease(name);
    EXPECT_TRUE(app.backend().urls.opened.empty());
    // Each of the two store presses is refused twice, for the store link and its web page, and the
    // Facebook press once: 2 * 2 + 1 = 5.
    EXPECT_EQ(app.backend().urls.refused.size(), 2u * 2 + 1);
    const std::vector<std::string> said = warnings();
    // Three presses give two warnings, as the repeated store press adds none. The check is fatal
    // because said[0] and said[1] are read next.
    ASSERT_EQ(said.size(), 2u) << app.logText();
    // The warning names the store link, not the web page tried after it.
    EXPECT_EQ(said[0], "vantora: warning: nothing on this system opens " +
                           storeLink(buildLinkSettings()));
    EXPECT_EQ(said[1], "vantora: warning: nothing on this system opens " +
                           facebookShareLink(buildLinkSettings()));
}

}  // namespace
}  // namespace vantora
