/*
 * Turns one line of text into a call on the game and the result into JSON. RunCommand trims the
 * line, Dispatch finds a command whose words it begins with, and that command reads its arguments
 * on from there. A std::invalid_argument thrown on the way becomes the error answer.
 */
#include "drive/command.h"

#include <charconv>

namespace vorrel {
namespace {

constexpr std::string_view blanks = " \t\r";

template <class T>
T ParseNumber(const std::string& word)
{
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    constexpr T limit = 10'000'000;
    // from_chars stops at the first character it cannot use, so a full parse must end on the
    // string's terminator: as an int, "3.5" stops at the dot and is refused. The negated range
    // test also refuses NaN.
    if (error != std::errc() || *end != '\0' || !(number >= -limit && number <= limit))
        throw std::invalid_argument("\"" + word + "\" is not a usable number");
    return number;
}

Answer Dispatch(GameFixture& game, Arguments arguments)
{
    for (const std::vector<Command>& family : {InputCommands(), WorldCommands(), ReportCommands()}) {
        for (const Command& command : family) {
            if (arguments.Accept(command.words))
                return command.run(game, arguments);
        }
    }
    throw std::invalid_argument("unknown command \"" + arguments.Rest() + "\"");
}

} // namespace

bool Arguments::AtEnd()
{
    rest.remove_prefix(std::min(rest.find_first_not_of(blanks), rest.size()));
    return rest.empty();
}

std::string Arguments::Word()
{
    if (AtEnd())
        throw std::invalid_argument("an argument is missing");
    const std::string_view word = rest.substr(0, rest.find_first_of(blanks));
    rest.remove_prefix(word.size());
    return std::string(word);
}

bool Arguments::Accept(std::string_view words)
{
    // Reads from a copy, so a partial match leaves the position untouched for the next command
    // tried.
    Arguments ahead = *this;
    for (Arguments wanted(words); !wanted.AtEnd();) {
        if (ahead.AtEnd() || ahead.Word() != wanted.Word())
            return false;
    }
    *this = ahead;
    return true;
}

std::string Arguments::Rest()
{
    if (AtEnd())
        throw std::invalid_argument("an argument is missing");
    return std::string(std::exchange(rest, {}));
}

float Arguments::Number()
{
    return ParseNumber<float>(Word());
}

int Arguments::Count()
{
    const int count = ParseNumber<int>(Word());
    if (count < 0)
        throw std::invalid_argument("a count cannot be negative");
    return count;
}

Vec2 Arguments::Pair()
{
    // Braces evaluate from left to right, so the first number read becomes the first component.
    return {Number(), Number()};
}

Vec3 Arguments::Point()
{
    return {Number(), Number(), Number()};
}

Answer RunCommand(GameFixture& game, std::string_view line)
{
    try {
        // For a line of blanks npos + 1 wraps to 0, which leaves an empty line.
        const Answer answer = Dispatch(game, Arguments(line.substr(0, line.find_last_not_of(blanks) + 1)));
        return answer.is_null() ? Answer{{"ok", true}} : answer;
    } catch (const std::invalid_argument& error) {
        return {{"error", error.what()}};
    }
}

} // namespace vorrel
