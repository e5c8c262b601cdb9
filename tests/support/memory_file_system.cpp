/*
 * Keeps files as inodes that two name maps share: one map is what readers see, the other what the
 * disk's directories hold. Writing changes an inode's current bytes, fsync copies them to its
 * synced bytes, and fsyncDirectory copies the names across. crash() goes back to the durable names
 * and the synced bytes. So a new file that is renamed into place and whose directory is fsynced,
 * but which was never fsynced itself, comes back under its name with no bytes.
 */
#include "support/memory_file_system.hpp"

#include <cerrno>

namespace vantora::testing {

// Spends one call of the budget. With losePowerAfter(2) two calls run and the third fails, as do
// those after it. A call that then fails for another reason, such as -ENOENT, has still used up
// its turn.
bool MemoryFileSystem::powered() {
    if (callsUntilPowerLoss_ < 0) return true;
    if (callsUntilPowerLoss_ == 0) return false;
    --callsUntilPowerLoss_;
    return true;
}

std::string MemoryFileSystem::directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::shared_ptr<MemoryFileSystem::Inode> MemoryFileSystem::newInode(const std::string& bytes) {
    return std::make_shared<Inode>(Inode{bytes, bytes, nextInode_++, clockNanos_});
}

void MemoryFileSystem::crash() {
    names_ = durableNames_;
    for (auto& [name, inode] : names_) {
        // Only a file whose bytes go back gets a new stamp; the others keep theirs.
        if (inode->data != inode->synced) modified(*inode);
        inode->data = inode->synced;
    }
    // nextFd_ is not set back, so a descriptor from before the cut gives -EBADF and cannot reach a
    // file opened later.
    open_.clear();
    callsUntilPowerLoss_ = -1;
}

std::optional<std::string> MemoryFileSystem::contents(const std::string& path) const {
    auto it = names_.find(path);
    if (it == names_.end()) return std::nullopt;
    return it->second->data;
}

void MemoryFileSystem::put(const std::string& path, const std::string& bytes) {
    auto inode = newInode(bytes);
    names_[path] = inode;
    durableNames_[path] = inode;
}

void MemoryFileSystem::edit(const std::string& path, const std::string& bytes) {
    auto it = names_.find(path);
    if (it == names_.end()) return put(path, bytes);
    it->second->data = it->second->synced = bytes;
    modified(*it->second);
}

int MemoryFileSystem::openForWrite(const std::string& path) {
    if (!powered()) return -EIO;
    auto& inode = names_[path];
    if (!inode) inode = newInode("");
    // Only the current bytes are emptied. A cut before the next fsync brings the last synced ones
    // back.
    inode->data.clear();
    modified(*inode);
    open_[nextFd_] = inode;
    return nextFd_++;
}

int MemoryFileSystem::openForAppend(const std::string& path) {
    if (!powered()) return -EIO;
    auto& inode = names_[path];
    if (!inode) inode = newInode("");
    open_[nextFd_] = inode;
    return nextFd_++;
}

ssize_t MemoryFileSystem::write(int fd, const void* data, std::size_t size) {
    if (!powered()) return -EIO;
    auto it = open_.find(fd);
    if (it == open_.end()) return -EBADF;
    it->second->data.append(static_cast<const char*>(data), size);
    modified(*it->second);
    return static_cast<ssize_t>(size);
}

int MemoryFileSystem::fsync(int fd) {
    if (!powered()) return -EIO;
    auto it = open_.find(fd);
    if (it == open_.end()) return -EBADF;
    it->second->synced = it->second->data;
    return 0;
}

int MemoryFileSystem::close(int fd) {
    if (!powered()) return -EIO;
    return open_.erase(fd) ? 0 : -EBADF;
}

int MemoryFileSystem::rename(const std::string& from, const std::string& to) {
    if (!powered()) return -EIO;
    auto it = names_.find(from);
    if (it == names_.end()) return -ENOENT;
    // The target's old inode loses this name only in names_, so until the directory is fsynced a
    // crash brings both old names back.
    names_[to] = it->second;
    names_.erase(from);
    return 0;
}

// The directory's entries on the disk become what they are now.
int MemoryFileSystem::fsyncDirectory(const std::string& dir) {
    if (!powered()) return -EIO;
    // Old entries go first, so that names unlinked or renamed away vanish from the disk too;
    // copying alone would keep them.
    for (auto it = durableNames_.begin(); it != durableNames_.end();)
        it = directoryOf(it->first) == dir ? durableNames_.erase(it) : std::next(it);
    for (const auto& [name, inode] : names_)
        if (directoryOf(name) == dir) durableNames_[name] = inode;
    return 0;
}

int MemoryFileSystem::unlink(const std::string& path) {
    if (!powered()) return -EIO;
    return names_.erase(path) ? 0 : -ENOENT;
}

int MemoryFileSystem::readAll(const std::string& path, std::string& out) {
    if (!powered()) return -EIO;
    auto it = names_.find(path);
    if (it == names_.end()) return -ENOENT;
    out = it->second->data;
    return 0;
}

// Names are whole paths and need no directory to exist, so this call only counts toward the power
// loss.
int MemoryFileSystem::makeDirectories(const std::string&) { return powered() ? 0 : -EIO; }

int MemoryFileSystem::stamp(const std::string& path, platform::FileStamp& out) {
    if (!powered()) return -EIO;
    auto it = names_.find(path);
    if (it == names_.end()) return -ENOENT;
    const Inode& inode = *it->second;
    constexpr std::int64_t kPerSecond = 1'000'000'000;
    out = {0, inode.number, static_cast<std::int64_t>(inode.data.size()),
           inode.modifiedNanos / kPerSecond, inode.modifiedNanos % kPerSecond};
    return 0;
}

int MemoryFileSystem::lock(const std::string& path) {
    if (!powered()) return -EIO;
    for (const auto& [handle, held] : locks_)
        if (held == path) return -EWOULDBLOCK;
    locks_[nextLock_] = path;
    return nextLock_++;
}

void MemoryFileSystem::unlock(int handle) { locks_.erase(handle); }

}  // namespace vantora::testing
