// Other programs of the system, run without a shell: each argument reaches
// the program exactly as given, whatever characters it holds, and the
// program is looked up on PATH. An interface, so that a test can stand in
// for the system's programs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantora::platform {

class Programs {
public:
    virtual ~Programs() = default;
    // Runs `argv` to its end and gives what it wrote on its standard output.
    // Returns its exit status (≥ 0; 128 + the signal that ended it),
    // −errno when it could not be started, or −ETIMEDOUT when it ran longer
    // than `limitMillis`, in which case it is killed.
    virtual int run(const std::vector<std::string>& argv, std::string& out, int limitMillis) = 0;
    // Starts `argv` and returns at once: an id (> 0) for exited(), or −errno.
    virtual int start(const std::vector<std::string>& argv) = 0;
    // A started program's exit status (as run() gives it) once it has ended,
    // or −errno when it cannot be waited for; none while it runs. Each id is
    // answered once.
    virtual std::optional<int> exited(int id) = 0;
};

// The real programs, through posix_spawnp. Their standard input is
// /dev/null; a started program's standard output goes to /dev/null too, its
// errors to this program's.
Programs& posixPrograms();

}  // namespace vantora::platform
