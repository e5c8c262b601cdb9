// A FileSystem for tests that passes calls on to a real one, counts them, and
// fails the ones a test chooses: the k-th call of one kind (or of any kind),
// once or from then on, with a chosen errno. Writes can also be cut short.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/settings_file.hpp"
#include "platform/posix/posix_file_system.hpp"

namespace vantora::testing {

enum class FileCall {
    OpenForWrite,
    OpenForAppend,
    Write,
    Fsync,
    Close,
    Rename,
    FsyncDirectory,
    Unlink,
    ReadAll,
    MakeDirectories,
    Stamp,
    Lock,
    Any,  // only to choose or count: every call is also one of Any
};

std::string_view nameOf(FileCall call);

enum class FaultLasts { Once, FromThenOn };

class FaultFileSystem final : public platform::FileSystem {
public:
    explicit FaultFileSystem(platform::FileSystem& real = platform::posixFileSystem());

    // The k-th call of `kind` from now on (k = 1: the next one) fails with
    // −error without reaching the real file system; with FromThenOn, every
    // later call of that kind fails too. An error of 0 makes the call return
    // 0 having done nothing: meant for write, a write of no bytes (an open
    // would hand out descriptor 0). A failing close
    // still closes the real descriptor, as Linux does, so nothing leaks.
    void failCall(FileCall kind, int k, int error, FaultLasts lasts = FaultLasts::Once);
    void clearFaults();
    // Every write passes at most this many bytes on; 0 lifts the limit.
    void limitWrites(std::size_t maxBytes) { writeLimit_ = maxBytes; }

    // Calls made since construction, by kind (Any: all of them), in order.
    int calls(FileCall kind) const;
    const std::vector<FileCall>& history() const { return history_; }
    // How many calls were failed on purpose since construction.
    int failedCalls() const { return failed_; }

    int openForWrite(const std::string& path) override;
    int openForAppend(const std::string& path) override;
    ssize_t write(int fd, const void* data, std::size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    int fsyncDirectory(const std::string& dir) override;
    int unlink(const std::string& path) override;
    int readAll(const std::string& path, std::string& out) override;
    int makeDirectories(const std::string& dir) override;
    int stamp(const std::string& path, platform::FileStamp& out) override;
    int lock(const std::string& path) override;
    void unlock(int handle) override;  // never fails, not counted

private:
    struct Fault {
        FileCall kind;
        int callsToPass;  // matching calls still to let through
        int error;
        FaultLasts lasts;
        bool spent = false;
    };
    // Records the call; true when it is to fail, with `result` set to −error.
    bool fails(FileCall kind, int& result);

    platform::FileSystem& real_;
    std::vector<Fault> faults_;
    std::vector<FileCall> history_;
    std::size_t writeLimit_ = 0;
    int failed_ = 0;
};

}  // namespace vantora::testing
