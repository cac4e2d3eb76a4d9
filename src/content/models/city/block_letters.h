#pragma once

#include "engine/math/vector.h"

#include <string_view>
#include <vector>

namespace vorrel::models {

struct LetterStroke {
    Vec2 from;
    Vec2 to;
};

/// The straight strokes of a line of capitals, one unit tall and centred on the origin. Other characters leave a gap.
std::vector<LetterStroke> BlockLetters(std::string_view text);

/// From one letter to the next, in letter heights.
constexpr float letterPitch = 0.95f;

} // namespace vorrel::models
