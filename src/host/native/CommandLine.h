#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The whole text as a number from `min` to `max`, or nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number min, Number max) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool fits = error == std::errc() && end == text.data() + text.size() && number >= min && number <= max;
    return fits ? std::optional(number) : std::nullopt;
}

/// Exactly `count` numbers with a separator between them, such as "540x960", or none.
std::vector<int> ParseNumbers(std::string_view text, char separator, std::size_t count, int min, int max);

/// A program's flags: reads them, and writes its `--help` from the same table.
class CommandLine {
public:
    /// Takes a flag's value, and returns false to refuse it.
    using Reader = std::function<bool(std::string_view value)>;

    /// `usage` is the first paragraph of the help, and `epilogue` the last.
    CommandLine(std::string program, std::string usage, std::string epilogue = {});

    void AddSwitch(std::string name, std::string help, bool& isSet);
    void Add(std::string name, std::string valueName, std::string help, Reader read);
    void Add(std::string name, std::string valueName, std::string help, std::string& text);
    template <class Number>
    void Add(std::string name, std::string help, Number& number, Number min, Number max) {
        Add(std::move(name), "N", std::move(help), [&number, min, max](std::string_view value) {
            const std::optional<Number> parsed = ParseNumber(value, min, max);
            number = parsed.value_or(number);
            return parsed.has_value();
        });
    }
    void AddSize(std::string help, int& width, int& height);
    /// Allows one argument that is no flag.
    void AddOperand(std::string& operand) { _operand = &operand; }

    /// Gives the exit status if the program should end here, having printed the help or what is wrong.
    std::optional<int> Parse(int argc, char** argv) const;
    /// Prints one line in the program's name, and returns the exit status for a failure.
    int Fail(std::string_view message) const;

private:
    struct Flag {
        std::string Name;
        /// Empty for a switch.
        std::string ValueName;
        std::string Help;
        Reader Read;
    };

    void PrintHelp() const;
    int Refuse(const std::string& message) const;

    std::string _program;
    std::string _usage;
    std::string _epilogue;
    std::vector<Flag> _flags;
    std::string* _operand = nullptr;
};

}  // namespace Engine
