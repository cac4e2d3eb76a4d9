#pragma once

#include <stdexcept>

namespace vorrel {

/// Something the game cannot run without is missing or broken: a display, a font, a table.
/// The program prints the message as its one last line and exits, so it should name the problem in plain words.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vorrel
