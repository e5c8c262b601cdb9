/*
 * Saves the app's files into the user's download folder and picks them up from there by name. Both
 * directions look the folder up afresh on each call, so a changed setting or a newly made folder
 * takes effect without a restart. Saving never asks about a taken name but looks for a numbered
 * one.
 */
#include "platform/posix/downloads_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/atomic_save.hpp"

namespace vantora::platform {
namespace {

// XDG_DOWNLOAD_DIR="$HOME/Downloads" from the user-dirs file, its $HOME put in.
std::string namedInUserDirs(FileSystem& files, const std::string& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An empty XDG_CONFIG_HOME counts as unset.
    const std::string folder = config && *config ? config : home + "/.config";
    std::string text;
    if (files.readAll(folder + "/user-dirs.dirs", text) != 0) return {};
    constexpr std::string_view kKey = "XDG_DOWNLOAD_DIR=\"";
    const auto at = text.find(kKey);
    if (at == std::string::npos) return {};
    const auto end = text.find('"', at + kKey.size());
    if (end == std::string::npos) return {};
    std::string value = text.substr(at + kKey.size(), end - at - kKey.size());
    // With home /home/u, "$HOME/Downloads" loses its first 5 characters and becomes
    // "/home/u/Downloads".
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // A relative path is refused, since it would depend on the directory the app was started in.
    return value.empty() || value.front() != '/' ? std::string() : value;
}

bool isFolder(FileSystem& files, const std::string& path) {
    FileStamp stamp;
    // The added "/." makes the lookup fail on a plain file, so only a directory passes.
    return files.stamp(path + "/.", stamp) == 0;
}

// `name`, or "name 2.ext", "name 3.ext"… when that is taken.
std::string freeName(FileSystem& files, const std::string& folder, const std::string& name) {
    FileStamp stamp;
    const auto dot = name.find_last_of('.');
    // Only the last dot splits: "log.tar.gz" gives "log.tar 2.gz". Without a dot the stem is the
    // whole name and the extension is empty.
    const std::string stem = name.substr(0, dot),
                      ext = dot == std::string::npos ? "" : name.substr(dot);
    std::string candidate = name;
    for (int n = 2; files.stamp(joinPath(folder, candidate), stamp) == 0 && n < 1000; ++n)
        candidate = stem + " " + std::to_string(n) + ext;
    return candidate;
}

}  // namespace

std::string downloadsFolder(FileSystem& files) {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return {};
    // A configured folder that does not exist is passed over for the next choice.
    if (std::string named = namedInUserDirs(files, home); !named.empty() && isFolder(files, named))
        return named;
    if (isFolder(files, std::string(home) + "/Downloads")) return std::string(home) + "/Downloads";
    return home;
}

bool DownloadsFolder::pick(const std::string& name, std::function<void(UserFile)> picked) {
    const std::string folder = downloadsFolder(files_);
    std::string bytes;
    if (folder.empty() || files_.readAll(joinPath(folder, name), bytes) != 0) return false;
    // Called before pick() returns; when the result is false, it has not been called.
    picked({name, std::move(bytes)});
    return true;
}

SaveResult DownloadsFolder::save(const std::vector<UserFile>& files) {
    const std::string folder = downloadsFolder(files_);
    if (folder.empty()) return {false, "there is no home folder to put them in"};
    std::string names;
    for (const UserFile& file : files) {
        // Chosen just before each write, so two files of one name in the same call become "a.csv"
        // and "a 2.csv".
        const std::string name = freeName(files_, folder, file.name);
        const char* step = nullptr;
        // The first failure ends the call; files written before it stay in the folder, though the
        // result does not name them.
        if (const int result = saveAtomically(files_, folder, name, file.bytes, &step); result != 0)
            return {false, folder + ": " + std::strerror(-result)};
        names += (names.empty() ? "" : ", ") + name;
    }
    return {true, names + " in " + folder};
}

}  // namespace vantora::platform
