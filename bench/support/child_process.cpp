/*
 * Spawns a program with its stdout on a pipe, collects what it prints, and reads its CPU time and
 * memory from the system while it runs. The output gathers in one Outcome, which finish()
 * completes with the exit status and peak memory. A positive pid_ means a child that has not been
 * waited for yet; readings of a running child must come before finish(), which resets it.
 */
#include "support/child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "support/process_stats.hpp"

extern char** environ;

namespace vantora::bench {
namespace {

// This process's environment with the changes made.
std::vector<std::string> environmentWith(const EnvironmentChanges& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        // Variables that will be changed are left out here and appended below, so each has one
        // entry and the new value counts.
        if (changes.count(text.substr(0, text.find('='))) == 0) entries.push_back(text);
    }
    for (const auto& [name, value] : changes) entries.push_back(name + "=" + value);
    return entries;
}

// The pointers lead into the given strings, which must stay alive and unchanged until the spawn
// returns. The null at the end marks the end of the list for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& words) {
    std::vector<char*> list;
    for (std::string& w : words) list.push_back(w.data());
    list.push_back(nullptr);
    return list;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& words,
                           const EnvironmentChanges& environment) {
    int pipeFds[2];
    if (words.empty() || pipe(pipeFds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = words;
    std::vector<std::string> env = environmentWith(environment);
    outcome_.startedAtMs = monotonicSeconds() * 1000;
    // posix_spawn does not search PATH, so the first word has to be a path to the program.
    const int spawned = posix_spawn(&pid_, args[0].c_str(), &actions, nullptr,
                                    pointers(args).data(), pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must be closed, or reading would never reach the end of
    // the output after the child has exited.
    close(pipeFds[1]);
    out_ = pipeFds[0];
    if (spawned != 0) pid_ = 0;
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        // Killing first closes the child's end of the pipe, so finish() does not wait for a
        // program that would run on. It then reaps the child, leaving no zombie.
        kill(pid_, SIGKILL);
        finish();
    }
    if (out_ >= 0) close(out_);
}

bool ChildProcess::readSome() {
    char buffer[4096];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) return false;
    outcome_.out.append(buffer, static_cast<std::size_t>(n));
    return true;
}

bool ChildProcess::readUntil(const std::string& mark) {
    // The whole output so far is searched each time, so a mark split between two reads is still
    // found. Text read beyond the mark stays in the outcome.
    while (outcome_.out.find(mark) == std::string::npos)
        if (!readSome()) return false;
    return true;
}

std::optional<double> ChildProcess::cpuSeconds() const {
    clockid_t clock{};
    timespec t{};
    if (pid_ <= 0 || clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &t) != 0)
        return std::nullopt;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::optional<double> ChildProcess::residentMb(const std::string& field) const {
    std::ifstream rollup("/proc/" + std::to_string(pid_) + "/smaps_rollup");
    const std::string prefix = field + ":";
    for (std::string line; std::getline(rollup, line);) {
        // The colon makes the whole field name match. The file gives kB, so "Rss: 51200 kB"
        // returns 50.
        if (line.rfind(prefix, 0) == 0)
            return std::strtod(line.c_str() + prefix.size(), nullptr) / 1024;
    }
    return std::nullopt;
}

Outcome ChildProcess::finish() {
    // A second call, or one after a failed start, returns the stored outcome without waiting.
    if (pid_ <= 0) return outcome_;
    // The pipe is emptied before the wait: a child blocked on a full pipe would never exit.
    while (readSome()) {
    }
    int status = 0;
    rusage usage{};
    wait4(pid_, &status, 0, &usage);
    pid_ = 0;
    // A child ended by a signal has no exit code and gets -1, the same as one that never started.
    outcome_.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome_.peakMb = static_cast<double>(usage.ru_maxrss) / 1024;  // ru_maxrss is in KiB
    return outcome_;
}

Outcome runProgram(const std::vector<std::string>& words, const EnvironmentChanges& environment) {
    return ChildProcess(words, environment).finish();
}

}  // namespace vantora::bench
