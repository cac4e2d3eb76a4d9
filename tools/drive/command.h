#pragma once

#include "drive/game_fixture.h"
#include "engine/base/enum_names.h"

#include <nlohmann/json.hpp>

namespace vorrel {

using Answer = nlohmann::ordered_json;

/// The words of a command line, read one after another. A missing or wrong one throws std::invalid_argument.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(line) {}

    bool AtEnd();
    std::string Word();

    /// Takes the words if they come next.
    bool Accept(std::string_view words);

    /// All that is left, spaces included.
    std::string Rest();

    float Number();
    int Count();
    Vec2 Pair();
    Vec3 Point();

    template <class E>
    E Enumerator()
    {
        const std::string name = Word();
        if (const std::optional<E> value = ParseEnum<E>(name))
            return *value;
        throw std::invalid_argument("there is no kind named \"" + name + "\"");
    }

private:
    std::string_view rest;
};

struct Command {
    std::string_view words; ///< What the line begins with.

    /// A command with nothing to tell gives null, and is answered with `{"ok": true}`.
    Answer (*run)(GameFixture& game, Arguments& arguments);
};

/// Commands that press, push and point.
std::vector<Command> InputCommands();

/// Commands that change the world directly.
std::vector<Command> WorldCommands();

/// Commands that run frames and tell what is there.
std::vector<Command> ReportCommands();

/// Carries out one line. A bad one is answered with `{"error": "..."}`.
Answer RunCommand(GameFixture& game, std::string_view line);

} // namespace vorrel
