#include "platform/web/web_storage.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "platform/web/web_calls.hpp"

namespace vantora::platform {

namespace {

// The page's one storage, for the page's report of trouble.
WebStorage* thePageStorage = nullptr;

}  // namespace

WebStorage::WebStorage() : usable_(vnt_storage_usable() != 0) { thePageStorage = this; }

WebStorage::~WebStorage() {
    if (thePageStorage == this) thePageStorage = nullptr;
}

std::string_view WebStorage::wordsOf(Trouble trouble) {
    switch (trouble) {
        case Trouble::Refused:
            return "This browser keeps no settings for this page. They last until the page is "
                   "closed.";
        case Trouble::Full:
            return "This browser's storage for this page is full. The settings stay as they were "
                   "last stored; the changes since then last until the page is closed, unless "
                   "room comes back.";
        case Trouble::FullNothingKept:
            return "This browser's storage for this page is full, so no settings are stored. "
                   "They last until the page is closed, unless room comes back.";
        case Trouble::None: break;
    }
    return {};
}

void WebStorage::report(Trouble trouble) {
    if (trouble == said_) return;
    said_ = trouble;
    if (trouble != Trouble::None && onTrouble) onTrouble(lastPath_, wordsOf(trouble));
}

int WebStorage::openForWrite(const std::string& path) {
    // Numbers are not reused, so a descriptor that was closed keeps failing with EBADF.
    const int fd = nextFd_++;
    open_[fd] = Open{path, {}};
    return fd;
}

int WebStorage::openForAppend(const std::string& path) {
    std::string text;
    if (const int result = readAll(path, text); result != 0 && result != -ENOENT) return result;
    if (!usable_) return -EACCES;
    const int fd = nextFd_++;
    open_[fd] = Open{path, std::move(text), true, false};
    return fd;
}

ssize_t WebStorage::write(int fd, const void* data, std::size_t size) {
    auto found = open_.find(fd);
    if (found == open_.end()) return -EBADF;
    found->second.bytes.append(static_cast<const char*>(data), size);
    found->second.changed = true;
    return static_cast<ssize_t>(size);
}

// The stored text of a file added to: its pieces that are new go to storage
// (web_storage_library.js stores a log line by line).
int WebStorage::storeAppended(Open& open) {
    if (!open.changed) return 0;
    lastPath_ = open.path;
    if (vnt_storage_set(open.path.c_str(), open.bytes.data(), open.bytes.size()) != 0)
        return said_ == Trouble::Refused ? -EACCES : -ENOSPC;
    open.changed = false;
    return 0;
}

int WebStorage::fsync(int fd) {
    auto found = open_.find(fd);
    if (found == open_.end()) return -EBADF;
    return found->second.append ? storeAppended(found->second) : 0;
}

int WebStorage::close(int fd) {
    auto found = open_.find(fd);
    if (found == open_.end()) return -EBADF;
    int result = 0;
    if (found->second.append)
        result = storeAppended(found->second);
    else
        written_[found->second.path] = std::move(found->second.bytes);
    open_.erase(found);
    return result;
}

int WebStorage::rename(const std::string& from, const std::string& to) {
    auto found = written_.find(from);
    if (found == written_.end()) return -ENOENT;
    lastPath_ = to;
    if (!usable_) {
        report(Trouble::Refused);
        return -EACCES;
    }
    // A refusal said at once has been reported already.
    if (vnt_storage_set(to.c_str(), found->second.data(), found->second.size()) != 0)
        return said_ == Trouble::Refused ? -EACCES : -ENOSPC;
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
    lastPath_ = path;
    if (!usable_) {
        report(Trouble::Refused);
        return -ENOENT;
    }
    int length = 0;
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

// The page's storage stored again (0), or refused (1), or is full (2, 3),
// as web_storage_library.js tells it; exported by the link's list of the
// program's entry points.
extern "C" void vnt_storage_trouble(int trouble) {
    using vantora::platform::WebStorage;
    WebStorage* storage = vantora::platform::thePageStorage;
    if (storage == nullptr || trouble < 0 || trouble > 3) return;
    storage->report(static_cast<WebStorage::Trouble>(trouble));
}
