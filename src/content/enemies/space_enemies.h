#pragma once

#include "content/creatures/creature.h"

// The crew of space: the police's kinds again, each in a helmet, and a walking robot and a dog besides.
namespace vorrel {

/// A glass bubble over a head of that radius whose middle is at `centre` on the head bone, with a collar and an aerial.
void AddSpaceHelmet(const Creature& creature, const Vec3& centre, float radius);

/// The crew's creatures in their helmets, for cut-scenes too.
Creature AddSuitedSheep(SceneObject& body);
Creature AddSuitedBear(SceneObject& body);
Creature AddSuitedMonkey(SceneObject& body);

void BuildSpaceSheep(SceneObject& root);
void BuildSpaceMuscleSheep(SceneObject& root);
void BuildSpaceBear(SceneObject& root);
void BuildSpaceWalker(SceneObject& root);
void BuildSpaceKoala(SceneObject& root);
void BuildSpaceMonkey(SceneObject& root);
void BuildSpaceDog(SceneObject& root);

} // namespace vorrel
