#pragma once

#include "content/models/city/structure.h"

/// The unbreakable frames round things that the story or a mini-game sets up.
namespace vorrel::models {

/// A showroom with an open doorway in its front. `letter` tells it from its neighbours.
Structure ShowingRoom(const Vec3& inside, const Vec2& doorway, const Color& color, std::string_view letter);

/// An upright ring, sunk so that its opening can be walked into.
Structure PortalFrame(float radius);

/// A service gantry for a machine 5 m tall to stand in.
Structure RobotGantry();

/// Booths with a door in their front, 2.5 m ahead of their middle: a giant die, and a giant cube of coloured tiles.
Structure BoardGameBooth();
Structure CubePuzzleBooth();

/// Two pillars and a lintel with a name on it, round an opening of that size.
Structure Gateway(std::string_view name, const Vec2& opening, const Color& stone, const Color& board,
                  const StructureTraits& traits);

} // namespace vorrel::models
