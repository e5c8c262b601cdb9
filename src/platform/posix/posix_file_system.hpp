// The file system of a POSIX host.
#pragma once

#include "platform/file_system.hpp"

namespace vantora::platform {

// The real file system. Calls interrupted by a signal are made again, except
// close(), which on Linux has released the descriptor even when it says EINTR.
FileSystem& posixFileSystem();

}  // namespace vantora::platform
