#pragma once

#include "engine/render/mesh.h"
#include "game/world/npc/npc_type.h"

namespace vorrel::models {

/// What each kind of character eats, resting on the ground at the origin: a carrot, a fish, a burger, bananas, a
/// watermelon, a bale of hay and bamboo shoots.
MeshPtr FoodFor(NPCType kind);

} // namespace vorrel::models
