#pragma once

#include "engine/math/vector.h"

#include <optional>
#include <string_view>

namespace vorrel {

/// The middle of the frontmost visible text that reads exactly so, in pixels.
std::optional<Vec2> FindText(std::string_view text);

inline bool IsShown(std::string_view text)
{
    return FindText(text).has_value();
}

} // namespace vorrel
