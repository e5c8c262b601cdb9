// The crash-safe save of a whole file over any file system.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.hpp"

namespace vantora::platform {

// `dir/name`; just `name` when dir is empty.
std::string joinPath(std::string_view dir, std::string_view name);

// Writes `bytes` to `dir/name` so that a crash at any moment leaves either the
// old file or the new one, whole: a temporary file `name.tmp` beside it is
// written in full, fsynced, closed, renamed over the file, and the directory
// is fsynced. On any failure the temporary file is removed and the old file
// stays as it was. Returns 0 or the −errno of the step that failed; `step`
// names that step ("open", "write", "fsync", "close", "stamp", "rename",
// "fsync-dir"). With `stamp` given, the new file's stamp is taken from the
// temporary file before the rename, which keeps it (step "stamp").
// A failure of "fsync-dir" comes after the rename: the new file is in place,
// whole, but may not survive a power loss, so the save still counts as failed
// (and is made again). A file system that cannot sync a directory at all
// (EINVAL, ENOTSUP) is not a failure: the rename is as durable as it gets.
int saveAtomically(FileSystem& fs, const std::string& dir, const std::string& name,
                   std::string_view bytes, const char** step = nullptr, FileStamp* stamp = nullptr);

}  // namespace vantora::platform
