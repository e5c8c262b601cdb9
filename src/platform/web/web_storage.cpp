/*
 * Imitates a file system on top of the browser's key-value storage. Bytes move in three stages:
 * write() gathers them under a descriptor, close() moves them to a map by path, and rename() puts
 * them into storage under the final name. Nothing is stored before that last step, so a save has
 * to go through all three in order.
 */
#include "platform/web/web_storage.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "platform/web/web_calls.hpp"

namespace vantora::platform {

WebStorage::WebStorage() : usable_(vnt_storage_usable() != 0) {}

void WebStorage::refused(const std::string& path) {
    if (saidRefused_) return;
    // Set before the callback runs, so a callback that leads back here is not called again.
    saidRefused_ = true;
    if (onRefused) onRefused(path);
}

int WebStorage::openForWrite(const std::string& path) {
    // Numbers are not reused, so a descriptor that was closed keeps failing with EBADF.
    const int fd = nextFd_++;
    open_[fd] = Open{path, {}};
    return fd;
}

ssize_t WebStorage::write(int fd, const void* data, std::size_t size) {
    auto found = open_.find(fd);
    if (found == open_.end()) return -EBADF;
    found->second.bytes.append(static_cast<const char*>(data), size);
    return static_cast<ssize_t>(size);
}

int WebStorage::fsync(int fd) { return open_.count(fd) != 0 ? 0 : -EBADF; }

int WebStorage::close(int fd) {
    auto found = open_.find(fd);
    if (found == open_.end()) return -EBADF;
    // A second file closed under the same path replaces the first.
    written_[found->second.path] = std::move(found->second.bytes);
    open_.erase(found);
    return 0;
}

int WebStorage::rename(const std::string& from, const std::string& to) {
    auto found = written_.find(from);
    if (found == written_.end()) return -ENOENT;
    if (!usable_) {
        refused(to);
        return -EACCES;
    }
    // On failure the text stays in written_, so the same rename can be tried again.
    if (vnt_storage_set(to.c_str(), found->second.data(), found->second.size()) != 0) {
        refused(to);
        return -ENOSPC;
    }
    written_.erase(found);
    return 0;
}

int WebStorage::fsyncDirectory(const std::string& /*dir*/) { return 0; }

int WebStorage::unlink(const std::string& path) {
    // A pending file is dropped without touching a stored item of the same path. Removing
    // something that does not exist also counts as success.
    if (written_.erase(path) != 0) return 0;
    if (usable_) vnt_storage_remove(path.c_str());
    return 0;
}

int WebStorage::readAll(const std::string& path, std::string& out) {
    if (!usable_) {
        refused(path);
        return -ENOENT;
    }
    int length = 0;
    // Looks only in storage; a file closed but not renamed is not found here.
    char* text = vnt_storage_get(path.c_str(), &length);
    if (text == nullptr) return -ENOENT;
    out.assign(text, static_cast<std::size_t>(length));  // a NUL in the text is kept
    std::free(text);
    return 0;
}

int WebStorage::makeDirectories(const std::string& /*dir*/) { return 0; }

int WebStorage::stamp(const std::string& path, FileStamp& out) {
    // A file written and closed but not yet renamed into storage (a save's
    // temporary file) is stamped as it will be stored.
    std::string text;
    if (auto found = written_.find(path); found != written_.end())
        text = found->second;
    else if (const int result = readAll(path, text); result != 0)
        return result;
    // FNV-1a over the bytes.
    std::uint64_t hash = 14695981039346656037ull;
    // The unsigned type matters: a signed byte of 0x80 or more would spread its sign over the
    // upper bits and change the hash. The multiplication wraps at 64 bits by design.
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    out = FileStamp{};
    out.inode = hash;
    out.size = static_cast<std::int64_t>(text.size());
    return 0;
}

int WebStorage::lock(const std::string& /*path*/) { return -ENOTSUP; }

}  // namespace vantora::platform
