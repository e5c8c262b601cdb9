// The file-system calls the stores make, one virtual each, so that a test
// can fail any of them; every backend gives one.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace vantora::platform {

// What tells one version of a file from the next without reading it: new
// contents change the size or the modification time (kept to the
// nanosecond), a file put in its place (a rename) the inode. An edit in
// place that keeps the size within one tick of the file system's clock
// looks the same; nothing short of reading the file would tell.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanos = 0;  // 0 … 999 999 999 within the second
    bool operator==(const FileStamp&) const = default;
};

// The file-system calls a save makes, one virtual each, so that a test can
// fail any of them. Every call returns 0 (or a count, or a descriptor) on
// success and −errno on failure.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual int openForWrite(const std::string& path) = 0;  // create, truncate, 0644
    // Every write goes to the end of the file (created when missing, 0644):
    // a log that is only ever added to.
    virtual int openForAppend(const std::string& path) = 0;
    virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
    virtual int fsync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual int fsyncDirectory(const std::string& dir) = 0;
    virtual int unlink(const std::string& path) = 0;
    // The whole file; −ENOENT when it does not exist.
    virtual int readAll(const std::string& path, std::string& out) = 0;
    virtual int makeDirectories(const std::string& dir) = 0;
    // The file's stamp as it is now; −ENOENT when it does not exist.
    virtual int stamp(const std::string& path, FileStamp& out) = 0;
    // Takes the lock file at `path` (created when missing) without waiting,
    // for one holder at a time: a handle (≥ 0) until unlock(), −EWOULDBLOCK
    // while another holder has it. The system lets go of it when the process
    // ends in any way, a kill included, and no program this one starts
    // inherits it.
    virtual int lock(const std::string& path) = 0;
    virtual void unlock(int handle) = 0;
};

}  // namespace vantora::platform
