#pragma once

#include "content/creatures/creature.h"
#include "game/world/npc/npc_type.h"

/// The townsfolk and the animals of the park and farm. Their animators play the clips of resident_animation.h; each
/// stands with its feet at the body's origin, facing +Z, at the size that it was built. Those that eat have a "Jaw".
namespace vorrel {

/// Any number picks a person's clothes.
Creature AddResident(SceneObject& body, NPCType kind, int colourway = 0);

/// How much the model is scaled down to a townsfolk size; the body and its ragdoll take this scale.
float ResidentScale(NPCType kind);

Creature AddTownRabbit(SceneObject& body);
Creature AddPenguin(SceneObject& body);
Creature AddResidentPerson(SceneObject& body, int colourway);
Creature AddParkElephant(SceneObject& body);
Creature AddHippo(SceneObject& body);
Creature AddFarmCow(SceneObject& body);
Creature AddPanda(SceneObject& body);

} // namespace vorrel
