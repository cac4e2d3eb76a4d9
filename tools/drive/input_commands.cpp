/*
 * Turns the input lines of a drive session into calls on the game. InputCommands() pairs command
 * words with handlers; a handler parses its arguments, then feeds GameFixture, or the engine's
 * input layer directly for the right mouse button, the wheel and text. The handlers run no frames,
 * so a press shows once a later command steps the game, and it stays down until its release.
 */
#include "drive/command.h"

#include "engine/input/input_state.h"

namespace vorrel {
namespace {

// Throws on other words, so that a slip of typing fails instead of counting as up.
bool IsDown(const std::string& word)
{
    if (word != "down" && word != "up")
        throw std::invalid_argument("expected down or up, not \"" + word + "\"");
    return word == "down";
}

Answer Press(GameFixture& game, Arguments& arguments)
{
    game.Press(arguments.Rest());
    return {};
}

Answer Release(GameFixture& game, Arguments& arguments)
{
    game.Release(arguments.Rest());
    return {};
}

Answer HoldLeftStick(GameFixture& game, Arguments& arguments)
{
    game.SetLeftStick(arguments.Pair());
    return {};
}

Answer HoldRightStick(GameFixture& game, Arguments& arguments)
{
    game.SetRightStick(arguments.Pair());
    return {};
}

Answer SetKey(GameFixture& game, Arguments& arguments)
{
    const std::string words = arguments.Rest(); // A key's name may hold spaces.
    // Without a space this is npos, and npos + 1 wraps to 0, so IsDown sees the whole text: "key
    // Space" fails there, while "key down" passes it and is refused below for want of a name.
    const std::size_t lastSpace = words.rfind(' ');
    const bool isDown = IsDown(words.substr(lastSpace + 1));
    const std::string name = words.substr(0, lastSpace);
    const std::optional<Key> key = lastSpace == words.npos ? std::nullopt : KeyFromName(name);
    if (!key)
        throw std::invalid_argument("there is no key named \"" + name + "\"");
    game.SetKey(*key, isDown);
    return {};
}

Answer Point(GameFixture& game, Arguments& arguments)
{
    using enum GameFixture::PointerAction;
    const Vec2 position = arguments.Pair();
    const std::string action = arguments.Rest();
    // A word other than move must pass IsDown, so a wrong one throws before the pointer is
    // touched.
    game.Point(position, action == "move" ? Move : IsDown(action) ? Down : Up);
    return {};
}

Answer SetRightMouseButton(GameFixture&, Arguments& arguments)
{
    Input().FeedMouseButton(MouseButton::Right, IsDown(arguments.Rest()));
    return {};
}

Answer TurnWheel(GameFixture&, Arguments& arguments)
{
    Input().FeedWheel(arguments.Number());
    return {};
}

Answer Type(GameFixture&, Arguments& arguments)
{
    Input().FeedText(arguments.Rest());
    return {};
}

} // namespace

std::vector<Command> InputCommands()
{
    return {
        {"press", Press}, {"release", Release}, {"stick left", HoldLeftStick},        {"stick right", HoldRightStick},
        {"key", SetKey},  {"pointer", Point},   {"mouse right", SetRightMouseButton}, {"wheel", TurnWheel},
        {"type", Type},
    };
}

} // namespace vorrel
