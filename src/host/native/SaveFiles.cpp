/*
 * Reads saves and replaces them whole, with a lock file to keep other copies from writing. A new
 * text goes to a temporary file, is forced to the disk and then takes the old one's name, so a
 * failure before that leaves the old save as it was. Errors are passed on as text, and an empty
 * one means success.
 */
#include "host/native/SaveFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace Engine {

namespace {

/// An open file, closed at the end of its scope.
class File {
public:
    // Programs started from this one do not inherit the descriptor, which would keep the lock
    // alive.
    File(const std::string& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    File(const File&) = delete;
    ~File() {
        if (IsOpen()) close(_descriptor);
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }
    // The destructor then finds -1 and leaves the file open for its new owner.
    int Release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor;
};

// Call it right after the failure, before another call can change errno.
std::string LastError(const std::string& path) {
    const std::string reason = std::generic_category().message(errno);
    return path + ": " + reason;
}

std::filesystem::path FolderOf(const std::string& path) {
    // The dot gives a bare file name a folder as well: "save" yields "." and "a/save" yields
    // "a/.".
    return std::filesystem::path(path).parent_path() / ".";
}

std::string WriteToDisk(const std::string& path, std::string_view text) {
    const File file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return LastError(path);
    // A write may take only part of the text: if 4096 of 10000 bytes went out, the next round
    // offers the other 5904.
    while (!text.empty()) {
        const ssize_t written = write(file.Descriptor(), text.data(), text.size());
        if (written < 0) return LastError(path);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    // The data must be on the disk before the rename, or a power cut could leave the save's name
    // on an incomplete file.
    return fsync(file.Descriptor()) == 0 ? "" : LastError(path);
}

}  // namespace

SaveFiles::SaveFiles(const std::string& savePath) : _lockPath(savePath + ".lock") {
    // The save is claimed before anything is read from it. An error is not lost, as each write
    // asks again.
    Lock();
}

SaveFiles::~SaveFiles() {
    if (_lock >= 0) close(_lock);
}

SaveMedium::Contents SaveFiles::Read(const std::string& path) {
    struct stat status {};
    // A save that does not exist yet is no error: it gives neither text nor error, while an empty
    // file gives an empty text.
    if (stat(path.c_str(), &status) != 0) return {.Error = errno == ENOENT || errno == ENOTDIR ? "" : LastError(path)};
    if (!S_ISREG(status.st_mode)) return {.Error = path + ": Not a regular file"};

    const File file(path, O_RDONLY);
    if (!file.IsOpen()) return {.Error = LastError(path)};
    std::string text;
    char block[4096];
    while (const ssize_t count = read(file.Descriptor(), block, sizeof block)) {
        if (count < 0) return {.Error = LastError(path)};
        text.append(block, static_cast<std::size_t>(count));
    }
    return {.Text = std::move(text)};
}

std::string SaveFiles::Write(const std::string& path, const std::string& text) {
    if (std::string error = Lock(); !error.empty()) return error;

    const std::string temporary = path + ".new";
    std::string error = WriteToDisk(temporary, text);
    if (error.empty() && rename(temporary.c_str(), path.c_str()) != 0) error = LastError(path);
    if (!error.empty()) {
        unlink(temporary.c_str());
        return error;
    }
    // The new name outlasts a power cut only once its folder is on the disk too.
    if (const File folder(FolderOf(path), O_RDONLY); folder.IsOpen()) fsync(folder.Descriptor());
    return {};
}

std::string SaveFiles::Lock() {
    // A folder or lock file that could not be made is tried again at the next write, but a second
    // copy stays one.
    if (_lock < 0 && !_isSecondCopy) {
        std::error_code ignored;
        std::filesystem::create_directories(FolderOf(_lockPath), ignored);
        File file(_lockPath, O_RDWR | O_CREAT);
        if (!file.IsOpen()) return LastError(_lockPath);
        // Only EWOULDBLOCK shows that another copy holds the lock. On a file system without locks,
        // this copy may still write.
        _isSecondCopy = flock(file.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!_isSecondCopy) _lock = file.Release();
    }
    return _isSecondCopy ? "another copy of the game was using this save when this one started" : "";
}

}  // namespace Engine
