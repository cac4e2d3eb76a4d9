#pragma once

#include <optional>
#include <string>

namespace vorrel {

/// What is wrong with the world now, if anything: a pose or a body's motion that is not a finite number, or the
/// player outside the world.
std::optional<std::string> FaultInTheWorld();

} // namespace vorrel
