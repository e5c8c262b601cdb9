// The real program's sound stream as a sound server sees it: on a
// PulseAudio server of the test's own (a null sink, in a folder of its own
// as its home and runtime folder), the program's stream carries the role
// "event", which the desktop's policies read. Where no PulseAudio server
// can start, the test says so and is skipped.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "sdl/app_mixer.hpp"
#include "sdl/program_run.hpp"
#include "sdl/sdl_test_support.hpp"

namespace vantora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPulse = "/usr/bin/pulseaudio";
constexpr const char* kPactl = "/usr/bin/pactl";

// A PulseAudio server in the foreground of a child process; `socket` is
// there once it serves.
class PulseServer {
public:
    PulseServer() {
        fs::permissions(home_.path(), fs::perms::owner_all, fs::perm_options::replace);
        const std::string home = home_.path().string();
        std::vector<std::string> words{
            kPulse,
            "--daemonize=no",
            "--system=no",
            "--use-pid-file=no",
            "--exit-idle-time=-1",
            "-n",
            "--disable-shm",
            "--load=module-null-sink sink_name=vantora",
            "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket()};
        std::vector<std::string> env{"HOME=" + home, "XDG_RUNTIME_DIR=" + home,
                                     "XDG_CONFIG_HOME=" + home, "PATH=/usr/bin:/bin"};
        std::vector<char*> argv, envp;
        for (std::string& w : words) argv.push_back(w.data());
        for (std::string& e : env) envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&child_, kPulse, &actions, nullptr, argv.data(), envp.data()) != 0)
            child_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~PulseServer() {
        if (child_ == 0) return;
        kill(child_, SIGTERM);
        waitpid(child_, nullptr, 0);
    }
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    std::string socket() const { return (home_.path() / "native").string(); }
    // Whether it serves within ten seconds.
    bool serving() const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (child_ != 0 && !fs::exists(socket())) {
            if (waitpid(child_, nullptr, WNOHANG) != 0 || std::chrono::steady_clock::now() > until)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return child_ != 0;
    }

private:
    sdltest::TempDir home_;
    pid_t child_ = 0;
};

// The property lines of the server's playback streams.
std::string sinkInputs() { return sdltest::runProgram(kPactl, {"list", "sink-inputs"}).out; }

TEST(StreamRole, TheProgramsSoundIsAnEventStream) {
    if (!fs::exists(kPulse) || !fs::exists(kPactl))
        GTEST_SKIP() << "skipped: no PulseAudio server (" << kPulse << ") or pactl here";
    PulseServer pulse;
    if (!pulse.serving()) GTEST_SKIP() << "skipped: the PulseAudio server did not start";
    sdltest::ScopedEnv server("PULSE_SERVER", ("unix:" + pulse.socket()).c_str());
    sdltest::ScopedEnv driver("SDL_AUDIODRIVER", "pulseaudio");
    sdltest::TempDir settings;
    sdltest::RunningProgram app(VANTORA_APP_BINARY,
                                {"--settings-dir", settings.path().string(), "--frames", "600"});
    std::string streams;
    const bool seen = sdltest::waitUntil([&] {
        streams = sinkInputs();
        return streams.find("vantora") != std::string::npos;
    });
    app.signal(SIGTERM);
    const sdltest::Outcome run = app.finish();
    ASSERT_TRUE(seen) << "the program's stream never reached the server: " << run.err;
    EXPECT_NE(streams.find("media.role = \"event\""), std::string::npos) << streams;
}

}  // namespace
}  // namespace vantora
