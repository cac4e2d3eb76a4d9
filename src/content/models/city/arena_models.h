#pragma once

#include "content/models/city/structure.h"

namespace vorrel::models {

/// One of `count` wedges that close into a ring of stands round a floor of that radius. Its origin is on the edge of
/// the floor, which it faces; it is 7 m deep.
Structure ArenaStand(float floorRadius, int count, const Color& seats);

Structure Floodlight();

/// A giant bone on a pedestal.
Structure BoneMonument();

} // namespace vorrel::models
