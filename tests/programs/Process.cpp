/*
 * Runs a shell command as a child whose input, output and errors are scratch files, so its output
 * can be read while it runs.
 */
#include "programs/Process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include <fmt/core.h>

namespace Telvaro {

Process::Process(const std::string& command, const std::string& input) {
    _streams.Write("input", input);
    const std::string script =
        fmt::format("cd '{0}' && exec {1} <'{2}input' >'{2}output' 2>'{2}errors'",
                    std::filesystem::read_symlink("/proc/self/exe").parent_path().string(), command, _streams.Path(""));
    _id = fork();
    if (_id != 0) return;
    // A test that times out must leave nothing running.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The script's exec replaces the shell, so the id, the signal from Quit and the exit status
    // belong to the command itself.
    execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
    _exit(EXIT_FAILURE);
}

int Process::Wait() {
    int status = 0;
    // Clearing the id makes later calls return the remembered status, and keeps Quit from
    // signalling a number the system may have reused.
    if (_id > 0 && waitpid(std::exchange(_id, 0), &status, 0) > 0 && WIFEXITED(status)) _status = WEXITSTATUS(status);
    return _status;
}

int Process::Quit() {
    if (_id > 0) kill(_id, SIGTERM);
    return Wait();
}

}  // namespace Telvaro
