// Programs started with posix_spawnp: no shell, the arguments as they are.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/programs.hpp"

// POSIX leaves declaring this to the program; spawn() passes it on, so a started program gets this
// process's environment.
extern char** environ;

namespace vantora::platform {
namespace {

using Clock = std::chrono::steady_clock;

// The words as posix_spawnp takes them; they stay owned by `words`.
std::vector<char*> argumentsOf(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    // The cast is there for posix_spawnp's signature, which takes char* const[] but does not write
    // to the words. The null added after them marks the end of the list.
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Owns the list of descriptor changes that posix_spawnp makes in the new process, in the order
// they were added, before the program runs; this process's own descriptors stay as they are.
// Copying is off because two owners would destroy the same list twice.
class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    void fromNull(int fd, int flags) {
        posix_spawn_file_actions_addopen(&actions_, fd, "/dev/null", flags, 0);
    }
    // The duplicate does not inherit close-on-exec, so a pipe end opened with O_CLOEXEC still
    // reaches the program as descriptor `to`.
    void dup(int from, int to) { posix_spawn_file_actions_adddup2(&actions_, from, to); }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// The pid, or −errno (posix_spawnp reports a program it cannot execute).
int spawn(const std::vector<std::string>& words, const FileActions& actions) {
    // Without a first word, argv[0] would be the closing null and there would be no program to
    // look up.
    if (words.empty()) return -EINVAL;
    std::vector<char*> argv = argumentsOf(words);
    pid_t pid = 0;
    // The error comes back as the return value, not in errno.
    const int error = posix_spawnp(&pid, argv[0], actions.get(), nullptr, argv.data(), environ);
    return error == 0 ? pid : -error;
}

// An exit code of 3 gives 3; a program ended by SIGKILL (9) gives 128 + 9 = 137.
int statusOf(int wstatus) {
    if (WIFEXITED(wstatus)) return WEXITSTATUS(wstatus);
    return WIFSIGNALED(wstatus) ? 128 + WTERMSIG(wstatus) : -ECHILD;
}

int millisLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Never negative, because poll() takes a negative timeout as waiting without end.
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Reads the pipe until the program closes it or the deadline passes;
// false on the deadline.
bool readUntilClosed(int fd, std::string& out, Clock::time_point deadline) {
    char buffer[4096];
    for (;;) {
        pollfd wanted{fd, POLLIN, 0};
        // The time left is worked out anew each round, so a poll made again after a signal waits
        // only for the remainder.
        const int ready = ::poll(&wanted, 1, millisLeft(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        // A count of 0 means that every write end is closed, including copies that the program's
        // own children inherited. Other read errors end the reading too.
        if (count <= 0) return true;
        out.append(buffer, static_cast<std::size_t>(count));
    }
}

// The exit status, or −ETIMEDOUT once the deadline has passed (the
// program is killed then, and reaped).
int waitUntil(pid_t pid, Clock::time_point deadline) {
    for (;;) {
        int wstatus = 0;
        // With WNOHANG the answer is 0 while the program runs, so the loop looks again every 5 ms.
        const pid_t done = ::waitpid(pid, &wstatus, WNOHANG);
        if (done == pid) return statusOf(wstatus);
        if (done < 0 && errno != EINTR) return -errno;
        // Checked only after waitpid(), so a program that has already ended gives its own status
        // even when the deadline has passed.
        if (Clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            // The blocking wait collects the killed program, which would otherwise stay behind as
            // a zombie.
            while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
            }
            return -ETIMEDOUT;
        }
        ::poll(nullptr, 0, 5);
    }
}

class PosixPrograms final : public Programs {
public:
    int run(const std::vector<std::string>& argv, std::string& out, int limitMillis) override {
        out.clear();
        int pipeEnds[2];
        // Close-on-exec keeps both ends out of started programs, except for the duplicate made as
        // descriptor 1.
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return -errno;
        FileActions actions;
        actions.fromNull(0, O_RDONLY);
        actions.dup(pipeEnds[1], 1);
        // The write end is closed here right after the spawn, whether it worked or not: while this
        // process held it open, the read below would never meet the end of the output.
        const int pid = spawn(argv, actions);
        ::close(pipeEnds[1]);
        if (pid < 0) {
            ::close(pipeEnds[0]);
            return pid;
        }
        // One deadline covers both steps: with a limit of 2000 ms, output that closes after 1500
        // leaves about 500 for the program to exit.
        const auto deadline = Clock::now() + std::chrono::milliseconds(limitMillis);
        readUntilClosed(pipeEnds[0], out, deadline);
        ::close(pipeEnds[0]);
        // This decides the result, whichever way the reading ended. On a timeout `out` keeps what
        // was read until then.
        return waitUntil(pid, deadline);
    }

    // No limit applies here, and an ended program stays a zombie until exited() collects it.
    int start(const std::vector<std::string>& argv) override {
        FileActions actions;
        actions.fromNull(0, O_RDONLY);
        actions.fromNull(1, O_WRONLY);
        return spawn(argv, actions);
    }

    std::optional<int> exited(int id) override {
        int wstatus = 0;
        pid_t done = 0;
        do {
            done = ::waitpid(id, &wstatus, WNOHANG);
        } while (done < 0 && errno == EINTR);
        // 0 means that the program still runs; a status, once given, has been collected and cannot
        // be asked for again.
        if (done == 0) return std::nullopt;
        return done < 0 ? -errno : statusOf(wstatus);
    }
};

}  // namespace

Programs& posixPrograms() {
    static PosixPrograms programs;
    return programs;
}

}  // namespace vantora::platform
