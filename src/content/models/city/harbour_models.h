#pragma once

#include "content/models/city/structure.h"

namespace vorrel::models {

constexpr Vec3 containerSize{2.6f, 2.6f, 7.0f};

/// Its jib reaches out 20 m to the front.
Structure Crane();

/// Pale, to be tinted.
Structure Container();

/// A deck on piles that runs forward from its origin, level with it.
Structure Pier(float length);

// Boats have their origin on the waterline.
Structure Freighter();
Structure FishingBoat();
Structure SailingBoat();

Structure MooringPost();

} // namespace vorrel::models
