#pragma once

#include "content/creatures/creature.h"
#include "game/world/enemies/enemy_controller.h"
#include "kits/behaviour_graph/behaviour_graph.h"
#include "kits/behaviour_graph/object_slot.h"

namespace vorrel {

struct EnemyBuild {
    float turnSpeed = 360.0f;   ///< In degrees a second.
    float acceleration = 14.0f; ///< In m/s².
    bool tumbles = true;        ///< Else only death fells it.
};

/// The parts of an enemy that its tactics are wired to. Only good while the template is being built.
struct EnemyBody {
    SceneObject& root;
    Creature creature;
    EnemyController& controller;
    BehaviourGraph& graph; ///< Still without states.
    SceneObject& hitBox;
    ObjectSlot player; ///< For the graph's first state to fill.
};

/// Makes an enemy of the creature on `root`: it can be hit, find its way, tumble and die.
EnemyBody AddEnemyBody(SceneObject& root, EnemyType type, const Creature& creature, const EnemyBuild& build = {});

/// The same with a body of a kind of its own, which the caller has added to `root`.
EnemyBody AddEnemyBody(EnemyController& controller, EnemyType type, const Creature& creature,
                       const EnemyBuild& build = {});

} // namespace vorrel
