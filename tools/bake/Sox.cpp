/*
 * Runs SoX as a child process whose standard streams are files in memory. The input is written in
 * full before the child starts, and the output is read after it has ended, so neither side waits
 * for the other. A failed start or exit sets the error and gives an empty string.
 */
#include "bake/Sox.h"

#include <iterator>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

namespace Bake {
namespace {

/// A nameless file for one of a child's standard streams. Unlike a pipe, it never fills up.
class MemoryFile {
public:
    // The child loses this descriptor when SoX starts but keeps the duplicate made for its stream.
    explicit MemoryFile(std::string_view bytes = {}) : _descriptor(memfd_create("sox", MFD_CLOEXEC)) {
        // Writing at a fixed offset leaves the file position at 0, where the child starts to read.
        // If the file couldn't be made, this fails too.
        _isWhole = pwrite(_descriptor, bytes.data(), bytes.size(), 0) == std::ssize(bytes);
    }
    ~MemoryFile() { close(_descriptor); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int Descriptor() const { return _descriptor; }
    bool IsWhole() const { return _isWhole; }

    std::string Read() const {
        std::string bytes(lseek(_descriptor, 0, SEEK_END), 0);
        return pread(_descriptor, bytes.data(), bytes.size(), 0) == std::ssize(bytes) ? bytes : "";
    }

private:
    int _descriptor;
    bool _isWhole;
};

}  // namespace

std::string RunSox(const std::string& arguments, std::string_view input, std::string& error) {
    std::istringstream line("sox -R -V1 --single-threaded " + arguments);
    std::vector<std::string> words(std::istream_iterator<std::string>(line), {});
    std::vector<char*> pointers;
    // These point into the words, which must not change until the child has been spawned.
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);

    const MemoryFile streams[] = {MemoryFile(input), MemoryFile(), MemoryFile()};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    bool started = true;
    // The stream numbers 0, 1 and 2 are also the indices into the array.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        started &= streams[stream].IsWhole();
        posix_spawn_file_actions_adddup2(&actions, streams[stream].Descriptor(), stream);
    }
    pid_t child = 0;
    started = started && posix_spawnp(&child, "sox", &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) {
        error = "cannot run sox; is it installed?";
        return {};
    }
    // A status of zero means a normal exit with code 0; a child ended by a signal counts as
    // failed.
    if (int status = 0; waitpid(child, &status, 0) != child || status != 0) {
        const std::string complaint = streams[STDERR_FILENO].Read();
        error = fmt::format("{} (from: sox {})", complaint.substr(0, complaint.find('\n')), arguments);
        return {};
    }
    return streams[STDOUT_FILENO].Read();
}

}  // namespace Bake
