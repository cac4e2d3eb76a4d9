#pragma once

#include <span>
#include <string>

namespace vorrel {

class Monkey;

/// What a stranger does to get back to playing from wherever the game has taken them: close what is open, skip what
/// plays, get off, get up, retry, go back to the title and start. Each step presses one way out and waits a moment.
class WayOut {
public:
    explicit WayOut(Monkey& monkey) : monkey(monkey) {}

    /// Takes the way out that fits the situation; false once a fault has been found.
    bool TakeStep();

    /// Where the game stands, for a fault's report.
    std::string Situation() const;

private:
    /// A button through the profile's devices, or on a phone the text that does its job.
    bool Press(const std::string& button, std::string_view phoneText = {});
    bool ClickAnyOf(std::span<const std::string_view> phrases);

    Monkey& monkey;
    int steps = 0;
};

} // namespace vorrel
