/*
 * Lays an in-memory set of files over another file system. While ahead, a path is looked up first
 * among the held bytes, then among the removed paths, and only then in the storage beneath. Writes
 * go through made-up descriptors that lead to a path and so to its held bytes. With ahead off,
 * path calls go straight down.
 */
#include "engine/ahead_files.hpp"

#include <cerrno>
#include <cstdint>

namespace vantora::platform {
namespace {

// A held file's stamp: its length and a hash of its bytes (FNV-1a).
FileStamp stampOf(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    FileStamp stamp;
    // The hash takes the inode's place, so that new contents of the same length still give a
    // different stamp in practice.
    stamp.inode = hash;
    stamp.size = static_cast<std::int64_t>(bytes.size());
    return stamp;
}

}  // namespace

void AheadFiles::setAhead(bool ahead) {
    ahead_ = ahead;
    if (ahead) return;
    // Only turning it off drops the held state; turning it on while already on keeps it.
    open_.clear();
    held_.clear();
    removed_.clear();
}

int AheadFiles::openForWrite(const std::string& path) {
    if (!ahead_) return real_.openForWrite(path);
    const int fd = nextFd_++;
    open_[fd] = path;
    // The entry is made here, so the file exists and is empty even before the first write.
    held_[path].clear();
    removed_.erase(path);
    return fd;
}

// Ahead of time, what is added goes to the held copy of the file, which
// starts as the file is.
int AheadFiles::openForAppend(const std::string& path) {
    if (!ahead_) return real_.openForAppend(path);
    if (!held_.count(path)) {
        std::string bytes;
        // A file removed while ahead starts empty without asking the storage, which may still have
        // its old bytes. A read that fails also starts it empty.
        if (removed_.count(path) == 0 && real_.readAll(path, bytes) != 0) bytes.clear();
        held_[path] = std::move(bytes);
    }
    removed_.erase(path);
    const int fd = nextFd_++;
    open_[fd] = path;
    return fd;
}

ssize_t AheadFiles::write(int fd, const void* data, std::size_t size) {
    auto found = open_.find(fd);
    // Held descriptors are tried first. While ahead, an unknown one is refused, so that no write
    // slips through to the storage.
    if (found == open_.end()) return ahead_ ? -EBADF : real_.write(fd, data, size);
    held_[found->second].append(static_cast<const char*>(data), size);
    return static_cast<ssize_t>(size);
}

int AheadFiles::fsync(int fd) {
    if (open_.count(fd) != 0) return 0;
    return ahead_ ? -EBADF : real_.fsync(fd);
}

int AheadFiles::close(int fd) {
    if (open_.erase(fd) != 0) return 0;
    return ahead_ ? -EBADF : real_.close(fd);
}

int AheadFiles::rename(const std::string& from, const std::string& to) {
    if (!ahead_) return real_.rename(from, to);
    auto found = held_.find(from);
    if (found == held_.end()) return -ENOENT;
    // This is the last step of a save: bytes written under a temporary name replace whatever was
    // held under the final one.
    held_[to] = std::move(found->second);
    held_.erase(from);
    removed_.erase(to);
    return 0;
}

int AheadFiles::fsyncDirectory(const std::string& dir) {
    return ahead_ ? 0 : real_.fsyncDirectory(dir);
}

int AheadFiles::unlink(const std::string& path) {
    if (!ahead_) return real_.unlink(path);
    held_.erase(path);
    // The file may still be in the storage, and this entry is what hides it from later reads,
    // stamps and appends. A path that was never there also gives 0.
    removed_.insert(path);
    return 0;
}

int AheadFiles::readAll(const std::string& path, std::string& out) {
    if (ahead_) {
        if (auto found = held_.find(path); found != held_.end()) {
            out = found->second;
            return 0;
        }
        if (removed_.count(path) != 0) return -ENOENT;
    }
    return real_.readAll(path, out);
}

int AheadFiles::makeDirectories(const std::string& dir) {
    return ahead_ ? 0 : real_.makeDirectories(dir);
}

int AheadFiles::stamp(const std::string& path, FileStamp& out) {
    if (ahead_) {
        if (auto found = held_.find(path); found != held_.end()) {
            out = stampOf(found->second);
            return 0;
        }
        if (removed_.count(path) != 0) return -ENOENT;
    }
    return real_.stamp(path, out);
}

}  // namespace vantora::platform
