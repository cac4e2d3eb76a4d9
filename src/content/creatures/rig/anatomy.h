#pragma once

#include "content/creatures/rig/skeleton.h"
#include "kits/puppet/ragdoll_description.h"

namespace vorrel {

/// The joints of a right limb; the left one mirrors it.
struct LimbJoints {
    Vec3 top;
    Vec3 middle; ///< It folds towards the side to which this joint already stands out.
    Vec3 end;
    float radius; ///< At the middle joint.
};

/// The proportions of a creature with a spine and four limbs, on two legs or on four, in metres in the model's space.
struct Anatomy {
    bool isUpright = false;
    Vec3 pelvis;
    Vec3 chest;
    Vec3 neck;
    Vec3 head;
    Vec3 face; ///< The middle of the head's bulk.
    LimbJoints arm;
    LimbJoints leg;
    std::optional<Vec3> ear; ///< The root of the right one.
    std::optional<Vec3> tail;
    std::optional<Vec3> trunk;
    std::optional<Vec3> jaw;  ///< The hinge of a lower jaw that opens to eat.
    std::optional<Vec3> wing; ///< The shoulder of the right one, on the chest.
    float bodyRadius;
    float headRadius;
    float mass;    ///< Kilograms.
    Quat neckAxes; ///< How the neck bone's axes lie at rest. It changes nothing that can be seen.

    /// The length by which movements are scaled.
    float HipHeight() const { return leg.top.y; }
};

/// In the order of a Stance's limbs.
enum LimbIndex { leftArm, rightArm, leftLeg, rightLeg, limbCount };

/// One of the four limbs, on its own side.
struct CreatureLimb {
    CreatureLimb(const Anatomy& anatomy, int index);

    bool isArm;
    int side; ///< 1 for the right, -1 for the left.
    LimbJoints joints;
    std::string parent, upper, lower, end; ///< Bones.
};

Skeleton MakeSkeleton(const Anatomy& anatomy);

/// Twelve limbs: pelvis, chest, neck, head and two for each arm and leg. An upright creature's neck has none.
RagdollDescription MakeRagdoll(const Anatomy& anatomy);

} // namespace vorrel
