#pragma once

#include "content/city/layout.h"

namespace vorrel::city {

/// Lines every side of a block that borders a street with lamps, signs and small furniture, and with that plant if one
/// is given. Call it last: it leaves out whatever would stand in the way.
void FurnishKerbs(Layout& layout, const Block& block, const Structure* plant);

/// A pyramid of loose crates, `rows` high.
void StackCrates(Layout& layout, const Vec2& at, float heading, int rows);

/// Puts copies round a circle, facing its middle.
void PutCircle(Layout& layout, const Structure& structure, const Vec2& centre, float radius, int count,
               float firstHeading = north);

} // namespace vorrel::city
