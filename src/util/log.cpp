/*
 * Writes messages as single tagged lines, control characters replaced, and flushes each one.
 * once() and problem() share one set of used keys, so a key spent through either silences both
 * until forget() removes it.
 */
#include "util/log.hpp"

#include <iostream>
#include <string>

namespace vantora::platform {

Log::Log() : out_(&std::cerr) {}
Log::Log(std::ostream& out) : out_(&out) {}

void Log::write(LogLevel level, std::string_view message) {
    if (muted_) return;
    const char* tag = level == LogLevel::Error     ? "error"
                      : level == LogLevel::Warning ? "warning"
                                                   : "info";
    // A message may quote text from outside (a settings file): control
    // characters never reach the terminal.
    std::string clean(message);
    // The cast keeps UTF-8 whole: where char is signed, bytes from 0x80 up are negative and would
    // count as below 0x20.
    for (char& c : clean)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    *out_ << "vantora: " << tag << ": " << clean << '\n';
    out_->flush();
}

void Log::once(LogLevel level, std::string_view key, std::string_view message) {
    if (muted_ || said_.find(key) != said_.end()) return;
    said_.emplace(key);
    write(level, message);
}

void Log::problem(LogLevel level, std::string_view key, std::string_view shown,
                  std::string_view detail) {
    if (muted_ || said_.find(key) != said_.end()) return;
    // Stored before onProblem runs, so a handler that reports the same key again stops at the
    // check above.
    said_.emplace(key);
    write(level, detail.empty() ? std::string(shown)
                                : std::string(shown) + " (" + std::string(detail) + ")");
    if (onProblem) onProblem(shown);
}

void Log::forget(std::string_view key) {
    if (auto it = said_.find(key); it != said_.end()) said_.erase(it);
}

}  // namespace vantora::platform
