// The help screen: the form of its text, how it is drawn, that all of it
// fits above the swipe stopper, and where scrolling stops.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text_layout.hpp"
#include "shell/help_text.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

constexpr double kStopperY = 4600;

std::vector<std::string> hashLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t hash; (hash = text.find('#', start)) != std::string_view::npos;
         start = hash + 1)
        lines.emplace_back(text.substr(start, hash - start));
    lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

TEST(HelpText, OpensWithTheTitleAndARuleOf34Hyphens) {
    const std::vector<std::string> lines = hashLines(helpText());
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Vantora Workout Timer");
    EXPECT_EQ(lines[1], std::string(34, '-'));
    EXPECT_EQ(lines[2], "");
}

// The topics, in the order the user meets them; the screens in the order of
// the menu bar.
TEST(HelpText, CoversItsTopicsInOrderWithEmptyLinesBetween) {
    const std::string_view text = helpText();
    const char* topics[] = {"heavy-bag",      "Boxing Numbers - ", "one to six",
                            "Main Screen - ", "Intensity - ",      "Reaction Time Drill - ",
                            "##Settings - ",  "##Edit - ",         "##Help - ",
                            "##Share - ",     "##Stats - ",        "##Keys - Tab"};
    std::size_t at = 0;
    for (const char* topic : topics) {
        const std::size_t found = text.find(topic, at);
        ASSERT_NE(found, std::string_view::npos) << topic << " after position " << at;
        at = found;
    }
    EXPECT_EQ(text.find("###"), std::string_view::npos);
}

// With a measure wider than the small font's average letter on any
// backend, the last line still ends well above the stopper.
TEST(HelpText, FitsAboveTheStopperEvenInAWideFont) {
    const auto lines = platform::layoutLines(helpText(), 670, [](std::string_view line) {
        return 17.0 * static_cast<double>(line.size());
    });
    const double lastLineBottom = 200 + 45.0 * static_cast<double>(lines.size());
    EXPECT_LE(lastLineBottom, kStopperY - 100);
}

class HelpScreen : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        app.open(ScreenId::rmHelp);
    }
    std::vector<platform::headless::DrawnText> helpLines() {
        std::vector<platform::headless::DrawnText> lines;
        for (const auto& t : app.backend().renderer.texts)
            if (t.font == platform::Font::Small && t.x == 30) lines.push_back(t);
        return lines;
    }
    // Drags far up and lets the fling run out.
    void scrollToTheEnd() {
        app.pressAt(360, 1100);
        app.runFrames(1);
        for (int i = 1; i <= 20; ++i) {
            app.moveTo(360, 1100 - 400.0 * i);
            app.runFrames(1);
        }
        app.releaseAt(360, 1100 - 8000);
        app.runFrames(10);
    }
    TestApp app;
};

TEST_F(HelpScreen, DrawsTheWholeTextLine45ApartWithinTheWrapWidth) {
    const auto lines = helpLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Vantora Workout Timer");
    EXPECT_EQ(lines[0].y, 200);
    std::string drawn;
    for (const auto& line : lines) {
        const double row = (line.y - 200) / 45;
        EXPECT_EQ(row, static_cast<int>(row)) << line.text;
        EXPECT_LE(app.backend().renderer.measureText(line.font, line.text, 0).w, 670) << line.text;
        drawn += line.text + " ";
    }
    std::string source(helpText());
    for (char& c : source)
        if (c == '#') c = ' ';
    EXPECT_EQ(words(drawn), words(source));
}

TEST_F(HelpScreen, ScrollsToTheStopperAndLeavesNothingUnderTheMenuBar) {
    scrollToTheEnd();
    EXPECT_EQ(app.rt().currentView().area.y, kStopperY - 1280 + 100);
    const auto lines = helpLines();
    ASSERT_FALSE(lines.empty());
    const double lastBottom =
        lines.back().y + app.backend().renderer.lineHeight(platform::Font::Small);
    EXPECT_LT(lastBottom, app.rt().first("objMenuBackground")->y);
}

TEST_F(HelpScreen, OpensAtTheTopAfterAnEarlierVisitScrolled) {
    scrollToTheEnd();
    ASSERT_GT(app.rt().currentView().area.y, 0);
    // Not through the main screen, whose opening fits every view afresh.
    app.rt().gotoScreen(screenIndex(ScreenId::rmStats));
    app.runFrames(1);
    app.open(ScreenId::rmHelp);
    EXPECT_EQ(app.rt().currentView().area.y, 0);
    EXPECT_EQ(helpLines().at(0).y, 200);
}

}  // namespace
}  // namespace vantora
