#pragma once

#include "content/creatures/creature.h"
#include "kits/locomotion/animal_locomotion.h"

namespace vorrel {

/// Makes the dragon a dragon cow: an udder under its belly, four teats that jet milk while it is in the air, and a
/// moo at every take-off.
void MakeDragonCow(SceneObject& root, const Creature& dragon, AnimalLocomotion& legs);

} // namespace vorrel
