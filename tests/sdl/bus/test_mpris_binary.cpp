// The real program as a media player on a private session bus (ctest runs
// this binary under dbus-run-session): what it says of itself, the commands
// a desktop's media panel sends and the status and metadata they lead to,
// and that without a bus it runs as before and says nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <systemd/sd-bus.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "sdl/program_run.hpp"
#include "sdl/sdl_test_support.hpp"

namespace {

namespace sdltest = vantora::sdltest;

// Runs the app's binary as a child process and talks to it over the session bus through a second
// connection, so only what the bus carries is checked. The fixture starts the program, waits until
// it owns its bus name and its metadata has a title, and ends it with SIGTERM after each test.
// Property reads and method calls block for their replies, while signals are counted only when the
// client is pumped. The last test needs no bus and starts its own runs.
constexpr const char* kName = "org.mpris.MediaPlayer2.VantoraWorkoutTimer";
constexpr const char* kPath = "/org/mpris/MediaPlayer2";
constexpr const char* kRoot = "org.mpris.MediaPlayer2";
constexpr const char* kPlayer = "org.mpris.MediaPlayer2.Player";

// A length of -1 or an empty title means that no such entry was read; the fixture polls the title
// for this.
struct Metadata {
    std::string trackId, title;
    std::vector<std::string> artists;
    std::int64_t length = -1;
};

// Reads one entry's variant into the field its key names; skips the rest.
int readEntry(sd_bus_message* m, Metadata& out) {
    const char* key = nullptr;
    char type = 0;
    const char* contents = nullptr;
    int r = sd_bus_message_read(m, "s", &key);
    // Peeking gives the signature inside the variant without consuming it, so a known key with an
    // unexpected type falls through to the skip.
    if (r >= 0) r = sd_bus_message_peek_type(m, &type, &contents);
    if (r < 0) return r;
    const std::string k = key, c = contents;
    const char* text = nullptr;
    if (k == "mpris:length" && c == "x") return sd_bus_message_read(m, "v", "x", &out.length);
    if ((k == "xesam:title" && c == "s") || (k == "mpris:trackid" && c == "o")) {
        // The peeked signature is passed back as the variant's type, so one call reads both "s"
        // and "o". The text belongs to the message, hence the copy into a string.
        r = sd_bus_message_read(m, "v", contents, &text);
        (k == "xesam:title" ? out.title : out.trackId) = r >= 0 ? text : "";
        return r;
    }
    if (k == "xesam:artist" && c == "as") {
        // The strings sit in an array inside a variant: two containers to enter and, once the loop
        // has read the array to its end, two to leave.
        sd_bus_message_enter_container(m, 'v', "as");
        sd_bus_message_enter_container(m, 'a', "s");
        while (sd_bus_message_read(m, "s", &text) > 0) out.artists.emplace_back(text);
        sd_bus_message_exit_container(m);
        return sd_bus_message_exit_container(m);
    }
    // The value must still be consumed, or the caller could not leave the dictionary entry.
    return sd_bus_message_skip(m, "v");
}

// The client end: the test's own connection to the private bus, counting
// the player's PropertiesChanged signals.
class Client {
public:
    Client() {
        if (sd_bus_open_user(&bus_) < 0) bus_ = nullptr;
        // No sender is given, so the match rests on path, interface and member. The null slot ties
        // the match to the life of the connection.
        if (bus_ != nullptr)
            sd_bus_match_signal(bus_, nullptr, nullptr, kPath, "org.freedesktop.DBus.Properties",
                                "PropertiesChanged", &Client::onChanged, this);
    }
    ~Client() { sd_bus_flush_close_unref(bus_); }

    bool connected() const { return bus_ != nullptr; }
    // Handles what has already arrived and returns without waiting. Signals that come in during a
    // blocking call stay queued until this runs.
    void pump() {
        while (sd_bus_process(bus_, nullptr) > 0) {
        }
    }
    // Asks the bus daemon, not the player, so it works before the program is up; a failed call
    // counts as not owned.
    bool playerOnBus() {
        sd_bus_error error = SD_BUS_ERROR_NULL;
        sd_bus_message* reply = nullptr;
        const int r =
            sd_bus_call_method(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus", "NameHasOwner", &error, &reply, "s", kName);
        // sd-bus writes a boolean "b" as an int, so a bool here would be overrun.
        int owned = 0;
        if (r >= 0) sd_bus_message_read(reply, "b", &owned);
        sd_bus_message_unref(reply);
        sd_bus_error_free(&error);
        return owned != 0;
    }
    bool call(const char* method) {
        sd_bus_error error = SD_BUS_ERROR_NULL;
        const int r = sd_bus_call_method(bus_, kName, kPath, kPlayer, method, &error, nullptr, "");
        sd_bus_error_free(&error);
        return r >= 0;
    }
    // A failed read gives "(none)", which matches no expected value. The string is allocated by
    // sd-bus and freed here.
    std::string text(const char* interface, const char* property) {
        sd_bus_error error = SD_BUS_ERROR_NULL;
        char* value = nullptr;
        sd_bus_get_property_string(bus_, kName, kPath, interface, property, &error, &value);
        std::string out = value != nullptr ? value : "(none)";
        free(value);
        sd_bus_error_free(&error);
        return out;
    }
    int flag(const char* interface, const char* property) {
        sd_bus_error error = SD_BUS_ERROR_NULL;
        // Stays -1 when the read fails, so a missing property differs from one that is false.
        int value = -1;
        sd_bus_get_property_trivial(bus_, kName, kPath, interface, property, &error, 'b', &value);
        sd_bus_error_free(&error);
        return value;
    }
    Metadata metadata() {
        Metadata out;
        sd_bus_error error = SD_BUS_ERROR_NULL;
        sd_bus_message* reply = nullptr;
        if (sd_bus_get_property(bus_, kName, kPath, kPlayer, "Metadata", &error, &reply, "a{sv}") >=
                0 &&
            sd_bus_message_enter_container(reply, 'a', "{sv}") >= 0) {
            // Entering returns 0 at the end of the array, which ends the loop; an unreadable entry
            // also ends it, keeping the fields read so far.
            while (sd_bus_message_enter_container(reply, 'e', "sv") > 0) {
                if (readEntry(reply, out) < 0) break;
                sd_bus_message_exit_container(reply);
            }
        }
        sd_bus_message_unref(reply);
        sd_bus_error_free(&error);
        return out;
    }
    // Only ever grows, so a test compares it with a value taken earlier.
    int changes = 0;

private:
    static int onChanged(sd_bus_message*, void* self, sd_bus_error*) {
        ++static_cast<Client*>(self)->changes;
        return 0;
    }
    sd_bus* bus_ = nullptr;
};

bool onPrivateBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address != nullptr && *address != '\0';
}

class MprisPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onPrivateBus())
            GTEST_SKIP() << "no session bus: ctest runs this under dbus-run-session";
        ASSERT_TRUE(client.connected());
        app = std::make_unique<sdltest::RunningProgram>(
            VANTORA_APP_BINARY,
            std::vector<std::string>{"--settings-dir", settings.path().string()});
        // On the bus, and past the start-up screen: the workout is named.
        ASSERT_TRUE(sdltest::waitUntil([&] { return client.playerOnBus(); }));
        ASSERT_TRUE(sdltest::waitUntil([&] { return !client.metadata().title.empty(); }));
    }
    // Runs after a skip or a failed set-up too, when there may be no program to end.
    void TearDown() override {
        if (!app) return;
        app->signal(SIGTERM);
        const sdltest::Outcome run = app->finish();
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.err, "") << "the app says nothing of the bus";
    }
    bool statusBecomes(const std::string& status) {
        return sdltest::waitUntil([&] {
            // Pumping on each poll keeps the signal count current while the status is awaited.
            client.pump();
            return client.text(kPlayer, "PlaybackStatus") == status;
        });
    }

    // Members are destroyed in reverse order, so the program is ended before the connection closes
    // and its settings folder goes.
    sdltest::TempDir settings;
    Client client;
    std::unique_ptr<sdltest::RunningProgram> app;
};

TEST_F(MprisPlayer, SaysWhatItIsAndWhatItCanDo) {
    EXPECT_EQ(client.text(kRoot, "Identity"), "Vantora Workout Timer");
    EXPECT_EQ(client.text(kRoot, "DesktopEntry"), VANTORA_PACKAGE_ID);
    struct Flag {
        const char* interface;
        const char* name;
        int value;
    };
    for (const Flag& f :
         {Flag{kRoot, "CanQuit", 0}, Flag{kRoot, "CanRaise", 0}, Flag{kRoot, "HasTrackList", 0},
          Flag{kPlayer, "CanPlay", 1}, Flag{kPlayer, "CanPause", 1}, Flag{kPlayer, "CanControl", 1},
          Flag{kPlayer, "CanGoNext", 0}, Flag{kPlayer, "CanGoPrevious", 0},
          Flag{kPlayer, "CanSeek", 0}})
        EXPECT_EQ(client.flag(f.interface, f.name), f.value) << f.name;
    const Metadata m = client.metadata();
    EXPECT_FALSE(m.trackId.empty());
    EXPECT_EQ(m.title.find('#'), std::string::npos) << m.title;
    ASSERT_EQ(m.artists.size(), 1u);
    EXPECT_TRUE(std::regex_match(m.artists[0], std::regex("Round 1 of [1-9][0-9]*")))
        << m.artists[0];
    EXPECT_GT(m.length, 0);
    // 180 s is 180'000'000, which leaves 0; 180.5 s would leave 500'000.
    EXPECT_EQ(m.length % 1'000'000, 0) << "whole seconds, in microseconds";
    EXPECT_EQ(client.text(kPlayer, "PlaybackStatus"), "Stopped");
}

// Each command, and the status it leads to: Stop does nothing while the
// round runs, and resets once it is paused. Every change is signalled.
TEST_F(MprisPlayer, CommandsStartPauseAndResetTheWorkout) {
    struct Step {
        const char* method;
        const char* status;
    };
    // The order matters, as each step starts from the status the one before left: PlayPause
    // resumes from Paused the first time and pauses the second.
    for (const Step& s :
         {Step{"Play", "Playing"}, Step{"Pause", "Paused"}, Step{"PlayPause", "Playing"},
          Step{"Stop", "Playing"}, Step{"PlayPause", "Paused"}, Step{"Stop", "Stopped"}}) {
        // Taken before the call, since the signal may be counted while the status is still being
        // polled.
        const int changesBefore = client.changes;
        ASSERT_TRUE(client.call(s.method)) << s.method;
        // The status is already Playing, so polling for it would succeed at once and prove
        // nothing; the pause gives a wrong reset time to show.
        if (std::string(s.method) == "Stop" && std::string(s.status) == "Playing") {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));  // 18 frames
            EXPECT_EQ(client.text(kPlayer, "PlaybackStatus"), s.status) << s.method;
            continue;
        }
        EXPECT_TRUE(statusBecomes(s.status)) << s.method << " → " << s.status;
        EXPECT_TRUE(sdltest::waitUntil([&] {
            client.pump();
            return client.changes > changesBefore;
        })) << "PropertiesChanged after "
            << s.method;
    }
}

// Without a session bus, or with one that is not there, the app runs its
// frames and ends as before, and says nothing.
TEST(MprisWithoutBus, TheAppRunsAndSaysNothing) {
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied because setenv may invalidate the pointer getenv gave; afterwards that pointer only
    // tells whether the variable was set.
    const std::string keep = saved != nullptr ? saved : "";
    for (const char* address : {"", "unix:path=/nonexistent/vantora-bus"}) {
        // The child inherits this process's environment, so setting it here reaches the program.
        setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
        sdltest::TempDir settings;
        const sdltest::Outcome run = sdltest::runProgram(
            VANTORA_APP_BINARY, {"--settings-dir", settings.path().string(), "--frames", "60"});
        // A run killed at the time limit keeps status -1, so this also catches a hang.
        EXPECT_EQ(run.status, 0) << address;
        EXPECT_EQ(run.err, "") << address;
    }
    if (saved != nullptr)
        setenv("DBUS_SESSION_BUS_ADDRESS", keep.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
