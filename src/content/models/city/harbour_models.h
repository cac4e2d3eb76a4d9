#pragma once

#include "content/models/city/structure.h"

namespace vorrel::models {

/// Its jib reaches out 20 m to the front.
Structure Crane();

/// Containers of these colours, from the bottom up. They are one structure, so that none is left hanging in the air.
Structure ContainerStack(const std::vector<Color>& colors);

/// A deck on piles that runs forward from its origin, level with it.
Structure Pier(float length);
constexpr float pierWidth = 6.0f;

// Boats have their origin on the waterline.
Structure Freighter();
Structure FishingBoat();
Structure SailingBoat();

Structure MooringPost();

} // namespace vorrel::models
