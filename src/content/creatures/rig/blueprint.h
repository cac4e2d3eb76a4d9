#pragma once

#include "content/creatures/creature.h"
#include "content/creatures/rig/anatomy.h"

namespace vorrel {

/// All that the creatures of one kind share. Make it once.
struct CreatureBlueprint {
    Skeleton skeleton;
    MeshPtr mesh;
    ControllerPtr controller;
    RagdollDescription ragdoll;
    bool isUpright = false;
};

CreatureBlueprint MakeBlueprint(const Anatomy& anatomy, MeshPtr mesh, ControllerPtr controller);

Creature AddCreature(SceneObject& body, const CreatureBlueprint& blueprint);

} // namespace vorrel
