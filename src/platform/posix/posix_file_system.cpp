// The real file system behind FileSystem: plain POSIX calls, −errno on failure.
#include "platform/posix/posix_file_system.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace vantora::platform {
namespace {

// A signal arriving during a call makes it fail with EINTR without doing
// anything; the call is simply made again.
template <typename Call>
auto retryInterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

// 0 (or the result) on success, −errno on failure.
template <typename Result>
Result resultOrError(Result result) {
    return result < 0 ? static_cast<Result>(-errno) : result;
}

const char* directoryOrCurrent(const std::string& dir) { return dir.empty() ? "." : dir.c_str(); }

bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Creates one directory of a path unless it is there already.
int makeOneDirectory(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : -ENOTDIR;
    if (errno != ENOENT) return -errno;
    if (retryInterrupted([&] { return ::mkdir(path.c_str(), 0755); }) == 0) return 0;
    const int error = errno;
    // Someone else may have made it between the stat and the mkdir.
    return error == EEXIST && isDirectory(path) ? 0 : -error;
}

int readWhole(int fd, std::string& out) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = retryInterrupted([&] { return ::read(fd, buffer, sizeof buffer); });
        if (count < 0) return -errno;
        if (count == 0) return 0;
        out.append(buffer, static_cast<std::size_t>(count));
    }
}

class PosixFileSystem final : public FileSystem {
public:
    int openForWrite(const std::string& path) override {
        return resultOrError(retryInterrupted(
            [&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); }));
    }

    int openForAppend(const std::string& path) override {
        return resultOrError(retryInterrupted(
            [&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644); }));
    }

    ssize_t write(int fd, const void* data, std::size_t size) override {
        return resultOrError(retryInterrupted([&] { return ::write(fd, data, size); }));
    }

    int fsync(int fd) override {
        return resultOrError(retryInterrupted([&] { return ::fsync(fd); }));
    }

    // Never made again: Linux has released the descriptor even on EINTR, and a
    // second close could hit a descriptor that was handed out meanwhile.
    int close(int fd) override { return resultOrError(::close(fd)); }

    int rename(const std::string& from, const std::string& to) override {
        return resultOrError(retryInterrupted([&] { return ::rename(from.c_str(), to.c_str()); }));
    }

    int fsyncDirectory(const std::string& dir) override {
        const int fd = retryInterrupted(
            [&] { return ::open(directoryOrCurrent(dir), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        if (fd < 0) return -errno;
        const int result = resultOrError(retryInterrupted([&] { return ::fsync(fd); }));
        ::close(fd);
        return result;
    }

    int unlink(const std::string& path) override {
        return resultOrError(retryInterrupted([&] { return ::unlink(path.c_str()); }));
    }

    int readAll(const std::string& path, std::string& out) override {
        out.clear();
        const int fd = retryInterrupted([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); });
        if (fd < 0) return -errno;
        const int result = readWhole(fd, out);
        ::close(fd);
        if (result < 0) out.clear();
        return result;
    }

    // mkdir -p: every missing directory of the path, 0755; fine when it exists.
    int makeDirectories(const std::string& dir) override {
        if (dir.empty() || isDirectory(dir)) return 0;
        for (std::size_t slash = dir.find('/', 1); slash != std::string::npos;
             slash = dir.find('/', slash + 1)) {
            if (const int result = makeOneDirectory(dir.substr(0, slash)); result < 0)
                return result;
        }
        return makeOneDirectory(dir);
    }

    int stamp(const std::string& path, FileStamp& out) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) return -errno;
        out = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
               static_cast<std::int64_t>(info.st_size),
               static_cast<std::int64_t>(info.st_mtim.tv_sec),
               static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
        return 0;
    }

    // flock belongs to the open file, which O_CLOEXEC keeps from the programs
    // this one starts (a browser would hold the lock long after the app).
    // An existing lock file in a folder that takes no writes still locks.
    int lock(const std::string& path) override {
        auto openAs = [&](int flags) {
            return retryInterrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0644); });
        };
        int fd = openAs(O_RDWR | O_CREAT);
        if (fd < 0 && (errno == EROFS || errno == EACCES)) {
            // A folder that takes no writes: an existing lock file still
            // locks; without one, the refusal to write is the cause.
            const int refused = errno;
            fd = openAs(O_RDONLY);
            if (fd < 0) return errno == ENOENT ? -refused : -errno;
        }
        if (fd < 0) return -errno;
        if (retryInterrupted([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) != 0) {
            const int error = errno;
            ::close(fd);
            return -error;
        }
        return fd;
    }

    void unlock(int handle) override { ::close(handle); }
};

}  // namespace

FileSystem& posixFileSystem() {
    static PosixFileSystem fileSystem;
    return fileSystem;
}

}  // namespace vantora::platform
