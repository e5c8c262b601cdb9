// The floor a settings store is measured against: `bytes` put in `dir` as
// vnt.ini with one write, one fsync and one rename; `syncDirectory` adds the
// directory's fsync that makes the rename itself durable.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace vantora::bench {

inline void floorStore(const std::string& dir, std::string& bytes, bool syncDirectory) {
    const std::string path = dir + "/vnt.ini";
    const std::string temporary = path + ".tmp";
    bytes[bytes.size() - 2] ^= 1;  // new bytes each time, as in a real store
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool ok = fd >= 0 &&
                    ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                    ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0)
        throw std::runtime_error("the floor's store failed");
    if (!syncDirectory) return;
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dirFd);
    ::close(dirFd);
}

}  // namespace vantora::bench
