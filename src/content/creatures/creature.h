#pragma once

#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "kits/puppet/ragdoll_description.h"

namespace vorrel {

/// What a template needs to wire up a creature that has just been put on a body. It faces +Z with its feet at the
/// body's origin, and its bones rest unturned. Store Refs to these, not the pointers.
struct Creature {
    SceneObject* model = nullptr; ///< A child of the body that holds the skin and, below it, every bone.
    SceneObject* pelvis = nullptr;
    SceneObject* chest = nullptr;
    SceneObject* neck = nullptr;
    SceneObject* head = nullptr;

    /// Left before right, front before hind; a "Footstep" event's number is an index. Empty for what does not walk.
    std::vector<SceneObject*> feet;

    /// Left and right: an upright creature's hands, a four-legged one's front feet.
    std::vector<SceneObject*> hands;

    SkinnedMeshRenderer* skin = nullptr;
    Animator* animator = nullptr; ///< On the body itself.

    Vec3 size;                  ///< Width, height and length in metres, about the body's origin.
    RagdollDescription ragdoll; ///< For BuildPuppet. It has no limbs for a car.
};

} // namespace vorrel
