/*
 * Runs a play session from text, one command to a line. RunLine splits the line into words, finds
 * the command in the table, checks the number of arguments, launches the game if it is not running
 * yet, and calls the command's method with the remaining words. Methods that touch something first
 * turn its name into a point through Locate. A command that cannot be carried out returns false
 * and leaves its reason in the shared error text.
 */
#include "playtest/session/Script.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "host/native/CommandLine.h"
#include "host/offscreen/Picture.h"
#include "playtest/bots/Monkey.h"
#include "playtest/bots/Player.h"
#include "playtest/session/Session.h"
#include "playtest/session/Sight.h"

namespace Telvaro {

using namespace Engine;

namespace {

/// The words of a line up to a comment; nothing if a quote is left open.
std::optional<std::vector<std::string_view>> SplitWords(std::string_view line) {
    // The quotes stay on the word, so that later steps can tell "3" from 3. A # opens a comment
    // only where a word would start: a#b is one word. The words are views into the line and hold
    // only while its text does.
    constexpr std::string_view Blanks = " \t\r";
    std::vector<std::string_view> words;
    for (std::size_t start = line.find_first_not_of(Blanks); start != line.npos && line[start] != '#';) {
        const bool isQuoted = line[start] == '"';
        std::size_t end = line.find_first_of(isQuoted ? "\"" : Blanks, start + 1);
        // The test sees where the closing quote is, and the increment then moves past it, so that
        // the quote belongs to the word.
        if (isQuoted && end++ == line.npos) return std::nullopt;
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(Blanks, end);
    }
    return words;
}

// SplitWords yields a quoted word only with both its quotes, so there are at least two characters
// to take off.
std::string_view Unquoted(std::string_view word) {
    return word.starts_with('"') ? word.substr(1, word.size() - 2) : word;
}

// Uses lowest(), since min() of a float is its smallest positive normal value and would shut out
// negatives.
template <class Number>
std::optional<Number> ParseAny(std::string_view word) {
    return ParseNumber(word, std::numeric_limits<Number>::lowest(), std::numeric_limits<Number>::max());
}

}  // namespace

std::span<const Script::Command> Script::Commands() {
    // RunLine counts arguments by the second column, so it has to be exact: one word for each
    // argument, with [ before one that may be left out. The table is static because the span still
    // points into it after the call.
    static constexpr Command All[] = {
        {"set", "KEY VALUE", "before any other command: store 3, 3.0 or \"text\" ahead of launch", &Script::Set},
        {"wait", "SECONDS", "step the game", &Script::Wait},
        {"until", "\"TEXT\" [SECONDS]", "step until a label or a new trace line contains TEXT", &Script::Until},
        {"tap", "T", "touch T: an object's name, Parent/Name, a \"label\" or X,Y", &Script::Tap},
        {"drag", "T T", "press on one, move to the other and release", &Script::Drag},
        {"press", "T", "put the finger down", &Script::Press},
        {"move", "T", "move it", &Script::Move},
        {"release", "", "lift it", &Script::Release},
        {"play", "BOT [N]", "greedy or idle, to an end screen or for N days; or monkey, for N seconds", &Script::Play},
        {"restart", "", "quit, and launch again with the same store", &Script::Restart},
        {"console", "", "with --editor: open or close the debug console, as F1 does", &Script::ToggleConsole},
        {"targets", "", "print what can be touched", &Script::PrintTargets},
        {"texts", "", "print the visible labels", &Script::PrintTexts},
        {"store", "", "print the stored keys", &Script::PrintStore},
        {"shot", "FILE", "write a PNG from the real renderer", &Script::Shot},
    };
    return All;
}

std::string Script::Help() {
    std::string help;
    for (const Command& command : Commands()) {
        help += fmt::format("  {:<24}{}\n", fmt::format("{} {}", command.Name, command.Parameters), command.Help);
    }
    return help;
}

bool Script::RunLine(std::string_view line) {
    const auto words = SplitWords(line);
    if (!words) return Fail("a quote is not closed");
    // An empty line or a comment succeeds without launching the game.
    if (words->empty()) return true;

    const auto isNamed = [&](const Command& command) { return command.Name == words->front(); };
    const auto command = std::find_if(Commands().begin(), Commands().end(), isNamed);
    if (command == Commands().end()) return Fail(fmt::format("unknown command '{}'", words->front()));

    const Arguments arguments = Arguments(*words).subspan(1);
    const auto most = std::ssize(*SplitWords(command->Parameters));
    // "BOT [N]" has two words and one bracket, so one or two arguments pass.
    const auto least = most - std::count(command->Parameters.begin(), command->Parameters.end(), '[');
    if (std::ssize(arguments) < least || std::ssize(arguments) > most) {
        return Fail(fmt::format("the form is: {} {}", command->Name, command->Parameters));
    }

    // Launch gets the error text to fill in itself. Set is left out because it has to write the
    // store before the game starts.
    if (command->Run != &Script::Set && !_session.IsRunning() && !_session.Launch(_error)) return false;
    return (this->*command->Run)(arguments);
}

bool Script::Set(Arguments arguments) {
    if (_session.IsRunning()) return Fail("set must come before any other command");
    Store& store = _session.Host.Progress;
    const std::string_view key = Unquoted(arguments[0]), value = arguments[1];
    // The order matters: 3 is taken as an int, 3.0 then as a float, and whatever is left, such as
    // "3" in quotes, is stored as text.
    if (const auto whole = ParseAny<int>(value)) {
        store.SetInt(key, *whole);
    } else if (const auto real = ParseAny<float>(value)) {
        store.SetFloat(key, *real);
    } else {
        store.SetString(key, Unquoted(value));
    }
    return true;
}

bool Script::Wait(Arguments arguments) {
    float seconds = 0;
    if (!ReadSeconds(arguments[0], seconds)) return false;
    _session.Wait(seconds);
    return true;
}

bool Script::Until(Arguments arguments) {
    float seconds = Session::Patience;
    if (arguments.size() > 1 && !ReadSeconds(arguments[1], seconds)) return false;
    return _session.Until(Unquoted(arguments[0]), seconds) ||
           Fail(fmt::format("{} did not appear within {} s", arguments[0], seconds));
}

bool Script::Tap(Arguments arguments) {
    return TouchAt(arguments[0], &Session::Tap);
}

bool Script::Drag(Arguments arguments) {
    Vec2 from, to;
    // Both ends are found before the finger goes down, so a missing one leaves no drag half done.
    if (!Locate(arguments[0], from) || !Locate(arguments[1], to)) return false;
    _session.Drag(from, to);
    return true;
}

bool Script::Press(Arguments arguments) {
    return TouchAt(arguments[0], &Session::Press);
}

bool Script::Move(Arguments arguments) {
    return TouchAt(arguments[0], &Session::Move);
}

bool Script::Release(Arguments) {
    _session.Release();
    return true;
}

bool Script::Restart(Arguments) {
    return _session.Launch(_error);
}

bool Script::Play(Arguments arguments) {
    const std::string_view bot = arguments[0];
    // Monkey without its seconds falls through to the list of forms below.
    if (bot == "monkey" && arguments.size() == 2) {
        float seconds = 0;
        if (!ReadSeconds(arguments[1], seconds)) return false;
        Monkey(_session).Play(seconds);
        return true;
    }
    const std::optional<int> days = arguments.size() == 2 ? ParseNumber(arguments[1], 1, 1000) : std::nullopt;
    // An empty day count means either none given or a bad one; the number of arguments tells them
    // apart.
    if ((bot != "greedy" && bot != "idle") || (arguments.size() == 2 && !days)) {
        return Fail("the forms are: play greedy [DAYS], play idle [DAYS] and play monkey SECONDS");
    }
    Player player(_session, bot == "greedy" ? Player::Style::Greedy : Player::Style::Idle);
    if (days) return player.PlayDays(*days) || Fail("the level ended sooner");
    return player.PlayLevel() || Fail("no level came to an end");
}

bool Script::ToggleConsole(Arguments) {
    _session.GetRuntime().ToggleDebugConsole();
    _session.Step();
    return true;
}

bool Script::PrintTargets(Arguments) {
    for (const Sight::Spot& target : Sight::Targets()) {
        // Written as X,Y in whole numbers, a form that the touch commands take back.
        _print(fmt::format("target {} {:.0f},{:.0f}", target.Name, target.Position.x, target.Position.y));
    }
    return true;
}

bool Script::PrintTexts(Arguments) {
    for (const Sight::Spot& label : Sight::Labels()) {
        _print(fmt::format("text \"{}\" {:.0f},{:.0f}", label.Name, label.Position.x, label.Position.y));
    }
    return true;
}

bool Script::PrintStore(Arguments) {
    for (const auto& [key, value] : _session.Host.Progress.All()) {
        _print(fmt::format("stored {} = {}", key, HeadlessPlatform::Describe(value)));
    }
    return true;
}

bool Script::Shot(Arguments arguments) {
    Picture picture;
    const std::string path(Unquoted(arguments[0]));
    // Render gets the error text to fill in, while a failed write needs its message made here.
    return _session.Render(picture, _error) && (picture.WritePng(path) || Fail("cannot write " + path));
}

// Tap, press and move share this; a target that is not found leaves the game untouched.
bool Script::TouchAt(std::string_view target, void (Session::*touch)(Vec2)) {
    Vec2 position;
    if (!Locate(target, position)) return false;
    (_session.*touch)(position);
    return true;
}

bool Script::Locate(std::string_view target, Vec2& position) {
    const std::optional<Vec2> found = Sight::Locate(target);
    position = found.value_or(position);
    return found || Fail(fmt::format("there is no {} on the screen", target));
}

// Takes 0 to 1,000,000. A bad word leaves the caller's value as it was.
bool Script::ReadSeconds(std::string_view word, float& seconds) {
    const std::optional<float> parsed = ParseNumber(word, 0.f, 1e6f);
    seconds = parsed.value_or(seconds);
    return parsed || Fail(fmt::format("'{}' is not a number of seconds", word));
}

// The constant false lets a command return its condition or else Fail, and the message is built
// only when the condition does not hold.
bool Script::Fail(std::string error) {
    _error = std::move(error);
    return false;
}

}  // namespace Telvaro
