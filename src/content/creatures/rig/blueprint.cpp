/*
 * Gathers what creatures of one kind share and sets up a scene object from it. MakeBlueprint
 * derives skeleton and ragdoll from one anatomy; AddCreature then builds fresh bones, a renderer
 * and an animator for each body, all using the blueprint's mesh and controller.
 */
#include "content/creatures/rig/blueprint.h"

namespace vorrel {
namespace {

/// Further off than this many times its size, a creature is too small on the screen for a skipped pose to show.
constexpr float fullRateSizes = 14.0f;

} // namespace

CreatureBlueprint MakeBlueprint(const Anatomy& anatomy, MeshPtr mesh, ControllerPtr controller)
{
    return {MakeSkeleton(anatomy), std::move(mesh), std::move(controller), MakeRagdoll(anatomy), anatomy.isUpright};
}

Creature AddCreature(SceneObject& body, const CreatureBlueprint& blueprint)
{
    SceneObject& model = body.AddChild(bone::model);
    // The bones must exist before the FindChild calls below can look them up.
    const std::vector<Ref<SceneObject>> bones = blueprint.skeleton.Build(model);
    const Bounds& bounds = blueprint.mesh->bounds;
    Creature creature{.model = &model,
                      .pelvis = model.FindChild(bone::pelvis),
                      .chest = model.FindChild(bone::chest),
                      .neck = model.FindChild(bone::neck),
                      .head = model.FindChild(bone::head),
                      .skin = &model.Add<SkinnedMeshRenderer>(),
                      .animator = &body.Add<Animator>(),
                      .size = {bounds.Size().x, bounds.max.y, bounds.Size().z},
                      .ragdoll = blueprint.ragdoll};

    for (int index = 0; index < limbCount; ++index) {
        // An empty anatomy will do, since only the bone names are used and they depend on the
        // index alone.
        const CreatureLimb limb({}, index);
        SceneObject* end = model.FindChild(limb.end);
        if (end && limb.isArm)
            creature.hands.push_back(end);
        // On four legs the ends of the arms count as both hands and feet.
        if (end && !(limb.isArm && blueprint.isUpright))
            creature.feet.push_back(end);
    }

    creature.skin->mesh = blueprint.mesh;
    creature.skin->bones = bones;
    creature.animator->controller = blueprint.controller;
    // A creature whose size has a length of 2 keeps its full rate up to 28.
    creature.animator->fullRateDistance = fullRateSizes * Length(creature.size);
    return creature;
}

} // namespace vorrel
