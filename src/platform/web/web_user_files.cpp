/*
 * Connects the app's file requests to the page's script and brings the answers back. Requests go
 * out at once as parallel arrays, and pick and share first store their callback. The page answers
 * later through the two exported functions, which find the object through theFiles and only store
 * the result in it. The next poll then runs the callback, so app code is not entered from the
 * page's call.
 */
#include "platform/web/web_user_files.hpp"

#include <emscripten.h>

#include <string>

extern "C" {
// web_files_library.js: `count` files as parallel arrays of names, bytes and lengths.
void vnt_files_download(const char* const* names, const char* const* bytes, const int* lengths,
                        int count);
int vnt_files_can_share();
void vnt_files_share(const char* const* names, const char* const* bytes, const int* lengths,
                     int count);
void vnt_files_pick();
}

namespace vantora::platform {
namespace {

WebUserFiles* theFiles = nullptr;

// The arrays borrow pointers into `files` and die when this returns, so `call` must copy whatever
// it needs later. Names end at their NUL; bytes go with a length, so they may contain NULs.
template <class Call>
void withArrays(const std::vector<UserFile>& files, Call call) {
    std::vector<const char*> names, bytes;
    std::vector<int> lengths;
    for (const UserFile& f : files) {
        names.push_back(f.name.c_str());
        bytes.push_back(f.bytes.data());
        lengths.push_back(static_cast<int>(f.bytes.size()));
    }
    call(names.data(), bytes.data(), lengths.data(), static_cast<int>(files.size()));
}

}  // namespace

WebUserFiles::WebUserFiles() { theFiles = this; }
WebUserFiles::~WebUserFiles() {
    // Clears the pointer only if it is still this object's, so a newer instance stays connected
    // when an older one is destroyed.
    if (theFiles == this) theFiles = nullptr;
}

SaveResult WebUserFiles::save(const std::vector<UserFile>& files) {
    withArrays(files, vnt_files_download);
    std::string names;
    // Two files a.csv and b.csv give "a.csv, b.csv in the browser's downloads".
    for (const UserFile& f : files) names += (names.empty() ? "" : ", ") + f.name;
    return {true, names + " in the browser's downloads"};
}

bool WebUserFiles::canShare() { return vnt_files_can_share() != 0; }

void WebUserFiles::share(const std::vector<UserFile>& files, std::function<void(bool)> done) {
    onShared_ = std::move(done);
    withArrays(files, vnt_files_share);
}

bool WebUserFiles::pick(const std::string& /*name*/, std::function<void(UserFile)> picked) {
    onPicked_ = std::move(picked);
    vnt_files_pick();
    return true;
}

void WebUserFiles::poll() {
    if (pickedFile_ && onPicked_) {
        UserFile file = std::move(*pickedFile_);
        // Emptied before the callback runs, so each picked file is handed over once and a result
        // that arrives during the callback is not wiped afterwards.
        pickedFile_.reset();
        onPicked_(std::move(file));
    }
    if (sharedOutcome_ && onShared_) {
        const bool done = *sharedOutcome_;
        sharedOutcome_.reset();
        onShared_(done);
    }
}

}  // namespace vantora::platform

// The file the picker gave: its name and its bytes (the page frees them).
extern "C" EMSCRIPTEN_KEEPALIVE void vnt_file_picked(const char* name, const char* bytes,
                                                     int length) {
    if (vantora::platform::theFiles == nullptr) return;
    vantora::platform::theFiles->picked(
        {name, std::string(bytes, static_cast<std::size_t>(length))});
}

extern "C" EMSCRIPTEN_KEEPALIVE void vnt_files_shared(int done) {
    if (vantora::platform::theFiles != nullptr) vantora::platform::theFiles->shared(done != 0);
}
