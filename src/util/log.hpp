// Messages for the user on stderr: one line per distinct problem, never one
// per frame. Tests give a Log their own stream to read what it said.
#pragma once

#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>

namespace vantora::platform {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    Log();  // writes to stderr
    explicit Log(std::ostream& out);

    void write(LogLevel level, std::string_view message);
    // Says the message only the first time this key is used.
    void once(LogLevel level, std::string_view key, std::string_view message);
    // A failure outside the app that the user must learn of where they look:
    // said once per key, on stderr as `shown` and its `detail` (a path, the
    // system's words), and handed to onProblem as `shown` alone, a sentence
    // or two in plain words that a backend puts on the screen.
    void problem(LogLevel level, std::string_view key, std::string_view shown,
                 std::string_view detail = {});
    std::function<void(std::string_view shown)> onProblem;
    // Lets a key say its message again (the problem went away and may return).
    void forget(std::string_view key);
    // A muted log says nothing and remembers nothing as said (frames that a
    // backend runs ahead of time, whose problems the real ones will meet).
    void setMuted(bool muted) { muted_ = muted; }

private:
    std::ostream* out_;
    bool muted_ = false;
    std::set<std::string, std::less<>> said_;
};

}  // namespace vantora::platform
