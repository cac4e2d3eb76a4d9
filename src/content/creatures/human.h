#pragma once

#include "content/creatures/creature.h"
#include "content/creatures/rig/anatomy.h"

namespace vorrel {

/// The proportions of the player's human form, which its skins and its clips share. A palm lies against a wall or on
/// an edge with the fingers along the hand bone's -Y, the way they hang at rest.
const Anatomy& HumanAnatomy();

/// The player's human form: the bones of `MakeSkeleton(HumanAnatomy())`, its bare trunk, and an animator with every
/// state that its abilities name. The rest of it is dressed by its look.
Creature AddHuman(SceneObject& body);

} // namespace vorrel
