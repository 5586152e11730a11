#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Telvaro {

class Session;

/// Runs playtest's commands on a session, which it launches at the first command that needs the game.
class Script {
public:
    /// Takes each line that a command prints.
    using Printer = std::function<void(const std::string& line)>;

    Script(Session& session, Printer print) : _session(session), _print(std::move(print)) {}

    /// False, with the reason in `Error`, if the command fails. Blank lines and those after a '#' do nothing.
    bool RunLine(std::string_view line);
    const std::string& Error() const { return _error; }
    /// A line for each command.
    static std::string Help();

private:
    /// Those in quotes keep them.
    using Arguments = std::span<const std::string_view>;

    struct Command {
        std::string_view Name;
        /// One word for each argument, in brackets if it may be left out.
        std::string_view Parameters;
        std::string_view Help;
        bool (Script::*Run)(Arguments);
    };

    static std::span<const Command> Commands();

    bool Set(Arguments arguments);
    bool Wait(Arguments arguments);
    bool Until(Arguments arguments);
    bool Tap(Arguments arguments);
    bool Drag(Arguments arguments);
    bool Press(Arguments arguments);
    bool Move(Arguments arguments);
    bool Release(Arguments arguments);
    bool Restart(Arguments arguments);
    bool Play(Arguments arguments);
    bool ToggleConsole(Arguments arguments);
    bool PrintTargets(Arguments arguments);
    bool PrintTexts(Arguments arguments);
    bool PrintStore(Arguments arguments);
    bool Shot(Arguments arguments);

    bool TouchAt(std::string_view target, void (Session::*touch)(Engine::Vec2));
    bool Locate(std::string_view target, Engine::Vec2& position);
    bool ReadSeconds(std::string_view word, float& seconds);
    bool Fail(std::string error);

    Session& _session;
    Printer _print;
    std::string _error;
};

}  // namespace Telvaro
