// The share screen: the links as exact strings, with and without a website
// and for each kind of store, the percent-encoder behind them, each button
// opening its link once per press, a build without a website offering what
// needs none and saying what it lacks, and the website where no software
// centre takes the rate link.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "shell/share_links.hpp"
#include "shell/url_encode.hpp"
#include "support/log_lines.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using platform::AppStore;
using testing::TestApp;

constexpr std::string_view kHost = "www.example.test";
constexpr std::string_view kPackage = "com.example.boxing";
// The settings vary in two ways, the website host, where empty means none, and the kind of store.
// The rate link depends on both, the other links checked here on the host.
constexpr LinkSettings kDesktop{kHost, kPackage, AppStore::SoftwareCentre};
constexpr LinkSettings kPhone{kHost, kPackage, AppStore::PhoneStore};
constexpr LinkSettings kBrowser{kHost, kPackage, AppStore::None};
constexpr LinkSettings kDesktopWithoutWebsite{"", kPackage, AppStore::SoftwareCentre};
constexpr LinkSettings kBrowserWithoutWebsite{"", kPackage, AppStore::None};

// Shared by the expected Twitter links with and without a website, since only the address parts
// around it differ. The two spaces after the first sentence stay two, as %20%20.
constexpr const char* kTweetText =
    "text=Check%20out%20Vantora%20Workout%20Timer.%20%20Create%20customized"
    "%20shadow%20boxing%20and%20heavybag%20workouts.";

// Carries the function to call as a pointer, so one test body covers every kind of link. `what`
// also serves as the test's name and so must be unique, with letters and digits only.
struct LinkCase {
    const char* what;
    std::string (*link)(const LinkSettings&);
    LinkSettings settings;
    std::string expected;  // empty: the build or system has no such link
};

std::ostream& operator<<(std::ostream& out, const LinkCase& c) { return out << c.what; }

class ShareLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ShareLinks, AreBuiltExactly) {
    EXPECT_EQ(GetParam().link(GetParam().settings), GetParam().expected);
}

// A website in a query loses its closing slash, while the website link itself keeps it. Without a
// host the Facebook and website links are empty, but the Twitter link survives and merely drops
// its original_referer and url parts. The rate link is an appstream: address on a desktop and a
// market: address on a phone; with no store it is the website, and empty if there is none.
INSTANTIATE_TEST_SUITE_P(
    Links, ShareLinks,
    ::testing::Values(
        LinkCase{"facebook", facebookShareLink, kDesktop,
                 "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fwww.example.test"
                 "&t=Check%20out%20this%20great%20heavy%20bag%20training%20app"},
        LinkCase{"website", websiteLink, kDesktop, "https://www.example.test/"},
        LinkCase{"twitter", twitterShareLink, kDesktop,
                 std::string("https://twitter.com/intent/tweet"
                             "?original_referer=https%3A%2F%2Fwww.example.test&") +
                     kTweetText + "&hashtags=fitness,mma&url=https%3A%2F%2Fwww.example.test"},
        LinkCase{"rateOnADesktop", rateLink, kDesktop, "appstream:com.example.boxing"},
        LinkCase{"rateOnAPhone", rateLink, kPhone, "market://details?id=com.example.boxing"},
        LinkCase{"rateInABrowser", rateLink, kBrowser, "https://www.example.test/"},
        LinkCase{"facebookWithoutWebsite", facebookShareLink, kDesktopWithoutWebsite, ""},
        LinkCase{"websiteWithoutWebsite", websiteLink, kDesktopWithoutWebsite, ""},
        LinkCase{"twitterWithoutWebsite", twitterShareLink, kDesktopWithoutWebsite,
                 std::string("https://twitter.com/intent/tweet?") + kTweetText +
                     "&hashtags=fitness,mma"},
        LinkCase{"rateOnADesktopWithoutWebsite", rateLink, kDesktopWithoutWebsite,
                 "appstream:com.example.boxing"},
        LinkCase{"rateInABrowserWithoutWebsite", rateLink, kBrowserWithoutWebsite, ""}),
    [](const auto& info) { return std::string(info.param.what); });

// `text` is a std::string with its own length, so that a case can contain a NUL byte.
struct EncodeCase {
    std::string text;
    const char* encoded;
};

// Prints the encoded form, which is plain ASCII even where the text holds control bytes or is not
// valid UTF-8.
std::ostream& operator<<(std::ostream& out, const EncodeCase& c) {
    return out << "\"" << c.encoded << "\"";
}

class UrlEncode : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(UrlEncode, LeavesOnlyUnreservedCharactersAsTheyAre) {
    EXPECT_EQ(urlEncode(GetParam().text), GetParam().encoded);
}

// A space becomes %20, never a plus sign, and a plus sign is itself encoded. Bytes below 16 keep
// their leading zero, so a tab is %09. The literal for "Faustüber" is split before "ber" because a
// hex escape takes in every hex digit that follows, and would swallow the b and the e. The case
// with the NUL passes its length of 3, as the string would otherwise end at its first byte.
INSTANTIATE_TEST_SUITE_P(
    Texts, UrlEncode,
    ::testing::Values(EncodeCase{"", ""}, EncodeCase{"a b", "a%20b"},
                      EncodeCase{"two  spaces", "two%20%20spaces"},
                      EncodeCase{"a&b=c", "a%26b%3Dc"},
                      EncodeCase{"http://x.test/p?q#f", "http%3A%2F%2Fx.test%2Fp%3Fq%23f"},
                      EncodeCase{"AZaz09-._~", "AZaz09-._~"},
                      EncodeCase{"+,;%'\"!*()", "%2B%2C%3B%25%27%22%21%2A%28%29"},
                      // UTF-8 text byte by byte, in capital hex digits.
                      EncodeCase{"Faust\xC3\xBC"
                                 "ber",
                                 "Faust%C3%BCber"},
                      EncodeCase{"\xE2\x80\x94", "%E2%80%94"},
                      EncodeCase{std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
                      EncodeCase{"tab\tnew\nline", "tab%09new%0Aline"}));

// A press held on the button for this many frames, the press frame included:
// longer than any tap.
constexpr int kHeldFrames = 90;

// Pairs a button's control name with the function that gives the link it should open.
struct ButtonCase {
    const char* name;
    std::string (*link)(const LinkSettings&);
};

std::ostream& operator<<(std::ostream& out, const ButtonCase& c) { return out << c.name; }

// The share screen of an app built with a website, on a desktop.
class ShareScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the screen is opened, because the host decides which buttons stand on it.
        app.ctx().links.websiteHost = kHost;
        app.startUp();
        app.open(ScreenId::rmShare);
        app.clearSounds();
    }
    // Holds the press at the button's middle for 90 frames, releases it there and runs one frame
    // more. A button that fired again while held, or once more on the release, would leave extra
    // entries in the opened links and the sounds.
    void holdAndRelease(const char* name) {
        const platform::Control* c = app.rt().first(name);
        ASSERT_NE(c, nullptr) << name;
        const platform::Rect r = app.rt().bounds(*c);
        app.pressAt(r.x + r.w / 2, r.y + r.h / 2);
        app.runFrames(kHeldFrames);
        app.releaseAt(r.x + r.w / 2, r.y + r.h / 2);
        app.runFrames(1);
    }
    // Works the link out from the settings the running app has at that moment. The tests on the
    // screen thus check which link a button opens, while ShareLinks checks the exact strings.
    std::string link(std::string (*of)(const LinkSettings&)) { return of(linkSettings(app.ctx())); }
    std::vector<std::string> warnings() const {
        return testing::linesTagged(app.logText(), "warning");
    }
    TestApp app;
};

// Gets the app on the share screen from ShareScreen and only the parameter from
// WithParamInterface, so there is a single ::testing::Test base.
class ShareButtons : public ShareScreen, public ::testing::WithParamInterface<ButtonCase> {};

// However long the finger stays, a press opens the link once, with one click.
TEST_P(ShareButtons, OpenTheirLinkOncePerPressWithAClick) {
    holdAndRelease(GetParam().name);
    const std::string opens = link(GetParam().link);
    // An empty link would mean that this build has none, and the comparisons below would then say
    // nothing about the button.
    ASSERT_FALSE(opens.empty());
    EXPECT_EQ(app.backend().urls.opened, std::vector<std::string>{opens});
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
    // The second press must open the link again: once per press does not mean once per visit to
    // the screen.
    holdAndRelease(GetParam().name);
    EXPECT_EQ(app.backend().urls.opened, std::vector<std::string>(2, opens));
    EXPECT_EQ(app.soundNames(), std::vector<std::string>(2, "sndButton"));
    EXPECT_EQ(app.screenId(), ScreenId::rmShare);
    EXPECT_TRUE(app.backend().urls.refused.empty());
    // With a website nothing is lacking, so the control for the note is not created.
    EXPECT_EQ(app.rt().first("objShareUnavailable"), nullptr);
}

// objShareReddit goes with websiteLink: whatever its name suggests, that button opens the website.
INSTANTIATE_TEST_SUITE_P(Buttons, ShareButtons,
                         ::testing::Values(ButtonCase{"objShareFacebook", facebookShareLink},
                                           ButtonCase{"objShareReddit", websiteLink},
                                           ButtonCase{"objShareTwitter", twitterShareLink},
                                           ButtonCase{"objShareRate", rateLink}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShareScreen, WithoutASoftwareCentreTheRateButtonOpensTheWebsite) {
    app.backend().urls.schemesWithoutHandler = {"appstream"};
    holdAndRelease("objShareRate");
    // The appstream link is tried first and refused, and only then is the website opened. The next
    // check makes sure that the refused link really was the appstream one.
    EXPECT_EQ(app.backend().urls.refused, std::vector<std::string>{link(rateLink)});
    ASSERT_TRUE(link(rateLink).starts_with("appstream:"));
    EXPECT_EQ(app.backend().urls.opened, std::vector<std::string>{"https://www.example.test/"});
    // Two links were tried, but it was one press, so there is one click. A fallback that succeeds
    // is no cause for a warning either.
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
    EXPECT_TRUE(warnings().empty()) << app.logText();
}

// Only the rate link has a page to fall back on.
TEST_F(ShareScreen, ALinkNothingTakesIsSaidOnceAndNothingElseOpens) {
    // The website's scheme has no handler here, so the fallback fails too. The rate button is
    // pressed twice to show that its warning is not repeated.
    app.backend().urls.schemesWithoutHandler = {"appstream", "https", "http"};
    for (const char* name : {"objShareRate", "objShareRate", "objShareFacebook"})
        holdAndRelease(name);
    EXPECT_TRUE(app.backend().urls.opened.empty());
    // Each of the two rate presses tries the appstream link and then the website, which makes 4,
    // and the Facebook press tries its one link, which makes 5.
    EXPECT_EQ(app.backend().urls.refused.size(), 2u * 2 + 1);
    const std::vector<std::string> said = warnings();
    // Three presses failed, but there are two warnings, one for each button's link. For the rate
    // button the warning names the rate link and not the website tried after it.
    ASSERT_EQ(said.size(), 2u) << app.logText();
    EXPECT_EQ(said[0], "vantora: warning: nothing on this system opens " + link(rateLink));
    EXPECT_EQ(said[1], "vantora: warning: nothing on this system opens " + link(facebookShareLink));
}

// A build without a website on one kind of system, with what its share screen should still offer
// and what its note should list.
struct BareBuildCase {
    const char* system;
    AppStore store;
    std::vector<std::string> buttons;  // from the top
    std::vector<std::string> missing;  // the note's lines after the first
};

std::ostream& operator<<(std::ostream& out, const BareBuildCase& c) { return out << c.system; }

class ShareWithoutWebsite : public ::testing::TestWithParam<BareBuildCase> {};

// What needs no website stays, in the places from the top; the rest is named
// in a note under it, and nothing on the screen leads to a website.
TEST_P(ShareWithoutWebsite, OffersWhatNeedsNoneAndSaysWhatItLacks) {
    TestApp app;
    // Both the host and the store are set before start-up, so the screen is built for this system
    // from the beginning.
    app.ctx().links.websiteHost = "";
    app.backend().urls.store = GetParam().store;
    app.startUp();
    app.open(ScreenId::rmShare);
    std::vector<std::string> shown;
    for (const char* name :
         {"objShareFacebook", "objShareReddit", "objShareTwitter", "objShareRate"})
        if (app.rt().first(name)) shown.emplace_back(name);
    EXPECT_EQ(shown, GetParam().buttons);
    // The places are filled without gaps: on a desktop the Twitter button moves up to 260 and the
    // rate button follows at 430.
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(app.rt().first(shown[i])->y, 260 + 170.0 * static_cast<double>(i)) << shown[i];
    std::vector<std::string> note;
    bool inNote = false;
    // Collects the note from its heading to the last text drawn, so a text drawn after the note
    // would count as one of its lines and fail the comparison.
    for (const auto& t : app.backend().renderer.texts) {
        inNote = inNote || t.text == "Not in this build, which has no website:";
        if (!inNote) continue;
        note.push_back(t.text);
        // Each line fits the screen.
        EXPECT_LE(app.backend().renderer.measureText(t.font, t.text, 0).w, 680) << t.text;
    }
    // Has to stop the test if the heading was not found, since begin() + 1 needs at least one
    // element.
    ASSERT_FALSE(note.empty());
    EXPECT_EQ(std::vector<std::string>(note.begin() + 1, note.end()), GetParam().missing);
    // Taps every button that is left; the count at the end shows that none of them is there
    // without a link to open.
    for (const std::string& name : shown) app.tap(name);
    for (const std::string& url : app.backend().urls.opened) EXPECT_FALSE(url.starts_with("http:"));
    EXPECT_EQ(app.backend().urls.opened.size(), shown.size());
}

// The desktop keeps its rate button because an appstream link needs no website. The browser has
// neither a store nor a website to send the user to, so rating moves into the note as its third
// entry.
INSTANTIATE_TEST_SUITE_P(
    Systems, ShareWithoutWebsite,
    ::testing::Values(BareBuildCase{"desktop",
                                    AppStore::SoftwareCentre,
                                    {"objShareTwitter", "objShareRate"},
                                    {"Share on Facebook", "Visit our website"}},
                      BareBuildCase{"browser",
                                    AppStore::None,
                                    {"objShareTwitter"},
                                    {"Share on Facebook", "Visit our website", "Rate this app"}}),
    [](const auto& info) { return std::string(info.param.system); });

}  // namespace
}  // namespace vantora
