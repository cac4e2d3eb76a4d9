#pragma once

#include "content/creatures/creature.h"
#include "content/enemies/enemy_body.h"
#include "game/world/enemies/enemy_type.h"

// The police's odd ones: the man with a television for a head, the muscle sheep and the big koalas.
namespace vorrel {

void BuildTVMan(SceneObject& root);
void BuildSheepMuscle(SceneObject& root);
void BuildBigKoala(SceneObject& root);
void BuildFutureKoala(SceneObject& root);
void BuildFutureKoalaMini(SceneObject& root);

/// The muscle sheep's missile: a sheep in a rocket's nose cone, which hurts with the launcher's second attack.
void BuildSheepMissile(SceneObject& root, EnemyType launcher);

/// A muscle sheep of any kind on the creature: it summons enemies of the `summoned` kind. Returns its body, for a
/// caller that adds to its tactics.
EnemyBody BuildMuscleSheep(SceneObject& root, EnemyType type, const Creature& creature, EnemyType summoned);

/// A koala of any kind on the creature: it swipes from near, and from afar fires a beam of that colour.
void BuildKoala(SceneObject& root, EnemyType type, const Creature& creature, const Color& beamColour);

} // namespace vorrel
