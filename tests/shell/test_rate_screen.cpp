// The rate prompt: its text, and what each answer stores, opens and shows,
// in which order, and what the next start makes of it.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/settings_file.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/posix/posix_file_system.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"

namespace vantora {
namespace {

using testing::TestApp;

// A settings file of a user who has trained `totalMinutes` in all.
void writeSettings(const testing::TempDir& dir, double totalMinutes, double trigger,
                   const std::string& status = "unrated") {
    // The three values are all that differ between the tests that use this. The file is complete
    // by the time the function returns, so it must be called before startUp(), which opens the
    // prompt or the main screen according to it.
    testing::writeFile(dir.file("vnt.ini"),
                       "[firstuse]\ninitialized=1\n[rate]\nratestatus=" + status +
                           "\nratetrigger=" + platform::formatReal(trigger) +
                           "\n[stats]\nTotalMinutes=" + platform::formatReal(totalMinutes) + "\n");
}

// The screen a new launch on the same settings opens after start-up.
std::optional<ScreenId> screenAtNextStart(const testing::TempDir& dir) {
    // A second app object on the same directory shares nothing in memory with the first, so the
    // screen it opens shows what really reached the settings file.
    TestApp next(dir.path());
    next.startUp();
    return next.screenId();
}

// Presses at the middle of the first control with that name and runs one frame, without a release,
// so the answer has to act on the press itself. The ASSERT leaves only this helper: the calling
// test goes on after a missing control and fails on its later checks as well.
void pressOn(TestApp& app, const char* name) {
    const platform::Control* c = app.rt().first(name);
    ASSERT_NE(c, nullptr) << name;
    const platform::Rect r = app.rt().bounds(*c);
    app.pressAt(r.x + r.w / 2, r.y + r.h / 2);
    app.runFrames(1);
}

// Holds an app standing on the rate prompt, with 75 minutes trained against a threshold of 60 and
// the status still "unrated".
class RatePrompt : public ::testing::Test {
protected:
    void SetUp() override {
        // The app member is already constructed here, but the settings only have to be on disk
        // before startUp().
        writeSettings(dir, 75, 60);
        app.startUp();
        ASSERT_EQ(app.screenId(), ScreenId::rmRate);
        // Draws the prompt once, so that the recorded texts are there for the test to read.
        // Clearing the sounds next leaves only those the test's own press causes.
        app.runFrames(1);
        app.clearSounds();
    }
    // Must stay declared before `app`, whose initializer uses its path. It is also destroyed after
    // the app for the same reason, so the directory outlives its user.
    testing::TempDir dir;
    TestApp app{dir.path()};
};

TEST_F(RatePrompt, ShowsItsTextLine45ApartFromTheTopLeft) {
    std::vector<std::string> lines;
    for (const auto& t : app.backend().renderer.texts) {
        if (t.font != platform::Font::Small || t.x != 30) continue;
        // The count of lines found so far gives the row, and from the third line on one more is
        // added for the empty line. The rows therefore stand at 200, 245 and 200 + 45 * 3 = 335.
        EXPECT_EQ(t.y, 200 + 45.0 * static_cast<double>(lines.size() + (lines.size() >= 2)))
            << t.text;
        lines.push_back(t.text);
    }
    // Two lines for the first sentence at this width, an empty line, the request.
    ASSERT_EQ(lines.size(), 3u);
    // The two drawn lines are joined by a space, so the sentence is checked as a whole and the
    // test does not fix the word at which it wraps.
    EXPECT_EQ(lines[0] + " " + lines[1],
              "Congratulations.  You've worked out with Vantora Workout Timer for over an hour!");
    EXPECT_EQ(lines[2], "Please rate Vantora Workout Timer.");
}

TEST_F(RatePrompt, TheAnswersStandInTheirOrder) {
    // A smaller y is higher on the screen, so the answers read never, later, OK from the top down.
    const double never = app.rt().first("objRateNever")->y;
    const double later = app.rt().first("objRateLaterButton")->y;
    const double ok = app.rt().first("objRateOkButton")->y;
    EXPECT_LT(never, later);
    EXPECT_LT(later, ok);
}

TEST_F(RatePrompt, OkOpensTheAppInTheSoftwareCentreAndEndsThePromptsForGood) {
    pressOn(app, "objRateOkButton");
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
    // The link is put together from the app's own package id, so the test holds for whatever id
    // the build carries.
    EXPECT_EQ(app.backend().urls.opened,
              std::vector<std::string>{"appstream:" + std::string(app.ctx().links.packageId)});
    EXPECT_EQ(app.st().varRateStatus, "done");
    EXPECT_EQ(app.iniValue("rate", "ratestatus"), "done");
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    // The total of 75 is still above the threshold of 60, so it is the stored "done" alone that
    // keeps the prompt away.
    EXPECT_EQ(screenAtNextStart(dir), ScreenId::rmMain);
}

// One build on a system with no software centre; an empty `opened` means that the press opens
// nothing at all.
struct NoCentreCase {
    const char* build;
    const char* websiteHost;
    std::vector<std::string> opened;
};

std::ostream& operator<<(std::ostream& out, const NoCentreCase& c) { return out << c.build; }

// Takes the parameter through WithParamInterface because RatePrompt already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class RateWithoutSoftwareCentre : public RatePrompt,
                                  public ::testing::WithParamInterface<NoCentreCase> {};

// A desktop without a software centre: the website, where the build has one;
// never a phone's store or its web page.
TEST_P(RateWithoutSoftwareCentre, OpensTheWebsiteOrNothingAndStillEndsThePrompts) {
    // SetUp has already opened the prompt by now, so the host has to be read when OK is pressed
    // and not kept from start-up.
    app.ctx().links.websiteHost = GetParam().websiteHost;
    // "market" has no handler either, so an attempt at the phone store would appear among the
    // refused links, where only the appstream one is expected.
    app.backend().urls.schemesWithoutHandler = {"appstream", "market"};
    pressOn(app, "objRateOkButton");
    EXPECT_EQ(app.backend().urls.refused,
              std::vector<std::string>{"appstream:" + std::string(app.ctx().links.packageId)});
    EXPECT_EQ(app.backend().urls.opened, GetParam().opened);
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
    EXPECT_EQ(app.iniValue("rate", "ratestatus"), "done");
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
}

// The build names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Builds, RateWithoutSoftwareCentre,
                         ::testing::Values(NoCentreCase{"withWebsite",
                                                        "www.example.test",
                                                        {"https://www.example.test/"}},
                                           NoCentreCase{"withoutWebsite", "", {}}),
                         [](const auto& info) { return std::string(info.param.build); });

// Passes every call on to the real file system, and at each save of the
// settings file notes how many message boxes had been shown by then and
// what the new file says.
class WatchingFileSystem : public platform::FileSystem {
public:
    struct Save {
        std::size_t messagesShown;
        std::string bytes;
    };
    // Null until the test sets it, because the recorder belongs to the app's backend and the app
    // is itself constructed with this file system. Saves made before that count as 0 messages.
    const platform::headless::RecordingDialogs* dialogs = nullptr;
    std::vector<Save> saves;

    // The rename is the moment the new contents take the settings file's place, so this is where a
    // save is noted. The bytes are read from `from` first, since that name is gone once the rename
    // has succeeded.
    int rename(const std::string& from, const std::string& to) override {
        std::string bytes;
        real_.readAll(from, bytes);
        saves.push_back({dialogs ? dialogs->messages.size() : 0, bytes});
        return real_.rename(from, to);
    }
    int openForWrite(const std::string& p) override { return real_.openForWrite(p); }
    int openForAppend(const std::string& p) override { return real_.openForAppend(p); }
    ssize_t write(int fd, const void* d, std::size_t n) override { return real_.write(fd, d, n); }
    int fsync(int fd) override { return real_.fsync(fd); }
    int close(int fd) override { return real_.close(fd); }
    int fsyncDirectory(const std::string& d) override { return real_.fsyncDirectory(d); }
    int unlink(const std::string& p) override { return real_.unlink(p); }
    int readAll(const std::string& p, std::string& out) override { return real_.readAll(p, out); }
    int makeDirectories(const std::string& d) override { return real_.makeDirectories(d); }
    int stamp(const std::string& p, platform::FileStamp& out) override {
        return real_.stamp(p, out);
    }
    int lock(const std::string& p) override { return real_.lock(p); }
    void unlock(int handle) override { real_.unlock(handle); }

private:
    platform::FileSystem& real_ = platform::posixFileSystem();
};

// Builds its own app instead of using RatePrompt, because the watching file system has to be
// passed to the constructor.
TEST(RateNever, ShowsTheSadFaceBeforeTheFileSaysDone) {
    testing::TempDir dir;
    writeSettings(dir, 75, 60);
    WatchingFileSystem fs;
    TestApp app(dir.path(), fs);
    fs.dialogs = &app.backend().dialogs;
    app.startUp();
    ASSERT_EQ(app.screenId(), ScreenId::rmRate);
    app.clearSounds();
    // Drops any saves from start-up, so that the checks below see only what the press caused.
    fs.saves.clear();

    pressOn(app, "objRateNever");
    EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
    EXPECT_EQ(app.backend().dialogs.messages, std::vector<std::string>{":("});
    ASSERT_FALSE(fs.saves.empty());
    // Saves that do not yet say "done" may come at any time; one that does must find the message
    // box already shown. The loop would also pass if no save said "done", which the check of the
    // last save after it rules out.
    for (const auto& save : fs.saves) {
        if (save.bytes.find("ratestatus=done") != std::string::npos) {
            EXPECT_EQ(save.messagesShown, 1u) << "saved \"done\" before the message box";
        }
    }
    EXPECT_NE(fs.saves.back().bytes.find("ratestatus=done"), std::string::npos);
    EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    EXPECT_TRUE(app.backend().urls.opened.empty());
    EXPECT_EQ(screenAtNextStart(dir), ScreenId::rmMain);
}

// `newTrigger` is the threshold expected after the press, and `nextStart` the screen a new launch
// then opens with the same total.
struct LaterCase {
    double totalMinutes;
    double trigger;
    double newTrigger;
    ScreenId nextStart;
};

std::ostream& operator<<(std::ostream& out, const LaterCase& c) {
    return out << c.totalMinutes << " minutes over " << c.trigger;
}

class RateLater : public ::testing::TestWithParam<LaterCase> {};

// The threshold moves 30 on from where it was, never to the total.
TEST_P(RateLater, RaisesTheThresholdBy30AndAsksAgainWhileTheTotalExceedsIt) {
    const LaterCase& c = GetParam();
    testing::TempDir dir;
    // Starts from "later" rather than "unrated", so the prompt has to come back for someone who
    // has put it off before.
    writeSettings(dir, c.totalMinutes, c.trigger, "later");
    {
        // The inner scope ends this app before the next start, which then works from the file
        // alone.
        TestApp app(dir.path());
        app.startUp();
        ASSERT_EQ(app.screenId(), ScreenId::rmRate);
        app.clearSounds();
        pressOn(app, "objRateLaterButton");
        EXPECT_EQ(app.soundNames(), std::vector<std::string>{"sndButton"});
        EXPECT_EQ(app.st().varRateTrigger, c.newTrigger);
        EXPECT_EQ(app.iniValue("rate", "ratetrigger"), platform::formatReal(c.newTrigger));
        EXPECT_EQ(app.iniValue("rate", "ratestatus"), "later");
        EXPECT_EQ(app.screenId(), ScreenId::rmMain);
    }
    EXPECT_EQ(screenAtNextStart(dir), c.nextStart);
}

// Each threshold rises by 30, and the prompt returns only if the total is strictly above it. 75 is
// below 90, so the main screen opens; 500 is still above 90, so it asks again. 120.5 exceeds 120
// by a little and asks, while 120 against 120 does not.
INSTANTIATE_TEST_SUITE_P(Totals, RateLater,
                         ::testing::Values(LaterCase{75, 60, 90, ScreenId::rmMain},
                                           LaterCase{500, 60, 90, ScreenId::rmRate},
                                           LaterCase{120.5, 90, 120, ScreenId::rmRate},
                                           LaterCase{120, 90, 120, ScreenId::rmMain}));

}  // namespace
}  // namespace vantora
