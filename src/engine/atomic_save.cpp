// The crash-safe save: a whole new file beside the old one, then one rename.
#include "engine/atomic_save.hpp"

#include <cerrno>

namespace vantora::platform {
namespace {

// Loops until every byte is written: a write may take only part of them.
int writeAll(FileSystem& fs, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = fs.write(fd, bytes.data(), bytes.size());
        if (count < 0) return static_cast<int>(count);
        // No progress (or a count that cannot be) would loop for ever.
        if (count == 0 || static_cast<std::size_t>(count) > bytes.size()) return -EIO;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
}

// Writes, syncs and closes the temporary file; the descriptor is closed on
// every path out of here.
int writeTemporaryFile(FileSystem& fs, const std::string& path, std::string_view bytes,
                       const char*& step) {
    const int fd = fs.openForWrite(path);
    if (fd < 0) {
        step = "open";
        return fd;
    }
    int result = writeAll(fs, fd, bytes);
    if (result < 0) step = "write";
    if (result == 0) {
        result = fs.fsync(fd);
        if (result < 0) step = "fsync";
    }
    // A close that fails after a failed step adds nothing to report. After a
    // failed close the descriptor is gone all the same (Linux), so it is
    // never closed twice.
    const int closed = fs.close(fd);
    if (result == 0 && closed < 0) {
        step = "close";
        result = closed;
    }
    return result;
}

int syncDirectory(FileSystem& fs, const std::string& dir) {
    const int result = fs.fsyncDirectory(dir);
    // Some file systems cannot sync a directory at all; there the rename is
    // as durable as it gets, and calling it a failure would fail every save.
    if (result == -EINVAL || result == -ENOTSUP) return 0;
    return result;
}

}  // namespace

std::string joinPath(std::string_view dir, std::string_view name) {
    std::string path(dir);
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

int saveAtomically(FileSystem& fs, const std::string& dir, const std::string& name,
                   std::string_view bytes, const char** step, FileStamp* stamp) {
    const std::string path = joinPath(dir, name);
    const std::string temporary = path + ".tmp";
    const char* failedStep = nullptr;
    int result = writeTemporaryFile(fs, temporary, bytes, failedStep);
    // The rename keeps the inode, the size and the modification time.
    if (result == 0 && stamp) {
        result = fs.stamp(temporary, *stamp);
        if (result < 0) failedStep = "stamp";
    }
    if (result == 0) {
        result = fs.rename(temporary, path);
        if (result < 0) failedStep = "rename";
    }
    if (result == 0) {
        result = syncDirectory(fs, dir);
        if (result < 0) failedStep = "fsync-dir";
    }
    // After a failed fsync-dir the temporary file is already renamed; the
    // unlink then finds nothing, which is fine.
    if (result < 0) fs.unlink(temporary);
    if (step) *step = failedStep;
    return result;
}

}  // namespace vantora::platform
