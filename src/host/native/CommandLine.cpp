/*
 * Matches arguments against a table of flags, whose readers store a value or refuse it. The
 * readers hold references to the caller's variables, so these must outlive parsing. Parsing ends
 * at the first mistake or call for help, and what earlier flags stored stays stored.
 */
#include "host/native/CommandLine.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

namespace Engine {

std::vector<int> ParseNumbers(std::string_view text, char separator, std::size_t count, int min, int max) {
    std::vector<int> numbers;
    // Allowing a start at the very end turns a trailing separator into an empty last piece, which
    // is no number. So "540x" gives nothing, while "540x960" ends with start at 8, past its length
    // of 7.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        const std::optional<int> number = ParseNumber(text.substr(start, end - start), min, max);
        if (!number) return {};
        numbers.push_back(*number);
        start = end + 1;
    }
    return numbers.size() == count ? numbers : std::vector<int>();
}

CommandLine::CommandLine(std::string program, std::string usage, std::string epilogue)
    : _program(std::move(program)), _usage(std::move(usage)), _epilogue(std::move(epilogue)) {}

void CommandLine::AddSwitch(std::string name, std::string help, bool& isSet) {
    // The assignment's own value, true, is returned, so a switch is never refused.
    Add(std::move(name), "", std::move(help), [&isSet](std::string_view) { return isSet = true; });
}

void CommandLine::Add(std::string name, std::string valueName, std::string help, Reader read) {
    _flags.push_back({std::move(name), std::move(valueName), std::move(help), std::move(read)});
}

void CommandLine::Add(std::string name, std::string valueName, std::string help, std::string& text) {
    Add(std::move(name), std::move(valueName), std::move(help), [&text](std::string_view value) {
        text = value;
        return !text.empty();
    });
}

void CommandLine::AddSize(std::string help, int& width, int& height) {
    Add("--size", "WxH", std::move(help), [&width, &height](std::string_view value) {
        // Each side must be from 16 to 8192. If either is wrong, both variables keep their values.
        const std::vector<int> sides = ParseNumbers(value, 'x', 2, 16, 8192);
        if (sides.empty()) return false;
        width = sides[0];
        height = sides[1];
        return true;
    });
}

std::optional<int> CommandLine::Parse(int argc, char** argv) const {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--help" || word == "-h") {
            PrintHelp();
            return EXIT_SUCCESS;
        }
        // The operand counts as missing while it is empty. A second free word goes on to the flags
        // and is refused there as unknown.
        if (!word.starts_with('-') && _operand && _operand->empty()) {
            *_operand = word;
            continue;
        }

        const auto flag = std::find_if(_flags.begin(), _flags.end(), [word](const Flag& f) { return f.Name == word; });
        if (flag == _flags.end()) return Refuse(fmt::format("unknown argument '{}'", word));
        const bool takesValue = !flag->ValueName.empty();
        // This steps on to the value, so argv[i] is the value from here on, even if it starts with
        // a dash.
        if (takesValue && ++i == argc) return Refuse(fmt::format("{} needs {}", word, flag->ValueName));
        if (!flag->Read(takesValue ? argv[i] : "")) {
            return Refuse(fmt::format("'{}' is no valid {} for {}", argv[i], flag->ValueName, word));
        }
    }
    return std::nullopt;
}

int CommandLine::Fail(std::string_view message) const {
    // Output printed earlier comes out before the error when both streams go to the same place.
    std::fflush(stdout);
    std::fputs(fmt::format("{}: {}\n", _program, message).c_str(), stderr);
    return EXIT_FAILURE;
}

void CommandLine::PrintHelp() const {
    fmt::print("Usage: {} {}\n\n", _program, _usage);
    // The names are padded to 20 columns: "--size WxH" takes 10 and gets 10 spaces.
    for (const Flag& flag : _flags) fmt::print("  {:<20}{}\n", flag.Name + ' ' + flag.ValueName, flag.Help);
    fmt::print("  {:<20}{}\n{}", "--help", "show this text", _epilogue);
}

int CommandLine::Refuse(const std::string& message) const {
    // Scripts can tell a wrong call from the ordinary failure status, which is dropped here.
    constexpr int WrongUsage = 2;
    Fail(message + " (see --help)");
    return WrongUsage;
}

}  // namespace Engine
