// Running a real program as a user runs it (no shell in between) from a test:
// its output captured, and a bounded wait that kills it when it overruns.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "sdl/sdl_test_support.hpp"

extern char** environ;

namespace vantora::sdltest {

inline constexpr auto kProgramTimeLimit = std::chrono::seconds(30);

struct Outcome {
    int status = -1;  // the exit status; −1 when it did not exit by itself
    bool timedOut = false;
    std::string out;
    std::string err;
};

// Waits up to the time limit for `done` to hold, looking every 20 ms.
template <class Pred>
bool waitUntil(Pred done) {
    auto deadline = std::chrono::steady_clock::now() + kProgramTimeLimit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class RunningProgram {
public:
    // Starts the program on SDL's dummy drivers.
    RunningProgram(const std::string& program, const std::vector<std::string>& args) {
        useDummyDrivers();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outFile().c_str(), O_WRONLY | O_CREAT, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errFile().c_str(), O_WRONLY | O_CREAT, 0644);
        std::vector<std::string> words{program};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        int spawned =
            posix_spawn(&child_, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << program << ": " << strerror(spawned);
            child_ = 0;
        }
    }
    ~RunningProgram() {
        if (child_ != 0) finish();
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    void signal(int number) {
        if (child_ != 0) kill(child_, number);
    }

    // Waits for the program to end, killing it once the time limit is over.
    Outcome finish() {
        Outcome run;
        if (child_ == 0) return run;
        int wstatus = 0;
        run.timedOut = !waitUntil([&] { return waitpid(child_, &wstatus, WNOHANG) != 0; });
        if (run.timedOut) {
            kill(child_, SIGKILL);
            waitpid(child_, &wstatus, 0);
        }
        child_ = 0;
        if (!run.timedOut && WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
        run.out = readFile(outFile());
        run.err = readFile(errFile());
        return run;
    }

private:
    std::string outFile() const { return (capture_.path() / "out").string(); }
    std::string errFile() const { return (capture_.path() / "err").string(); }

    TempDir capture_;
    pid_t child_ = 0;
};

// Runs the program to its end.
inline Outcome runProgram(const std::string& program, const std::vector<std::string>& args) {
    return RunningProgram(program, args).finish();
}

}  // namespace vantora::sdltest
