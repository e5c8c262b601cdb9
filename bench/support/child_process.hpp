// A program of the bench's started as a process of its own (no shell in
// between), its output read through a pipe, with what the whole process has
// used while it runs (CPU time of all its threads, resident memory) and its
// peak resident memory once it has ended.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantora::bench {

// Variables set (or replaced) in the environment the child gets.
using EnvironmentChanges = std::map<std::string, std::string>;

struct Outcome {
    std::string out;
    double startedAtMs = 0;  // the monotonic clock when the process was started
    double peakMb = 0;
    int status = -1;
};

class ChildProcess {
public:
    // Starts `words[0]` with the arguments after it; stdout is read here,
    // stderr goes nowhere. started() says whether it could be started.
    explicit ChildProcess(const std::vector<std::string>& words,
                          const EnvironmentChanges& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Reads the output until it holds `mark`; false when it ended first.
    bool readUntil(const std::string& mark);
    // CPU time of every thread of the process so far, in seconds.
    std::optional<double> cpuSeconds() const;
    // /proc/PID/smaps_rollup's field (kB) in MB, e.g. "Rss", "Anonymous".
    std::optional<double> residentMb(const std::string& field = "Rss") const;
    // Reads the rest of the output and waits for the end; the peak resident
    // memory is the child's own (wait4).
    Outcome finish();

private:
    // Reads what the output has; false at its end.
    bool readSome();

    pid_t pid_ = 0;
    int out_ = -1;
    Outcome outcome_;
};

// Runs a program to its end.
Outcome runProgram(const std::vector<std::string>& words,
                   const EnvironmentChanges& environment = {});

}  // namespace vantora::bench
