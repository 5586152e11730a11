#pragma once

#include <sys/types.h>

#include <string>

#include "support/ScratchFolder.h"

namespace Telvaro {

/// One program, started by a shell command in the build folder. It is ended with this object at the latest.
class Process {
public:
    explicit Process(const std::string& command, const std::string& input = {});
    ~Process() { Quit(); }

    /// The exit status, or -1 if a signal ended it.
    int Wait();
    /// Asks it to end, and waits.
    int Quit();

    std::string Output() const { return _streams.Read("output"); }
    std::string Errors() const { return _streams.Read("errors"); }

private:
    Engine::ScratchFolder _streams;
    pid_t _id = 0;
    int _status = -1;
};

}  // namespace Telvaro
