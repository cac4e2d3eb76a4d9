/*
 * Turns an Anatomy into the two structures that move it: a skeleton for the skin and clips, and a
 * ragdoll of colliders. Both take their limbs from CreatureLimb, which gives the same bone names
 * and mirrored joints to each, so every ragdoll limb finds its bone by name. MakeRagdoll builds a
 * skeleton of its own to read the rest pose.
 */
#include "content/creatures/rig/anatomy.h"

namespace vorrel {
namespace {

/// What a part weighs as a share of the whole, and how far it swings and twists.
struct Build {
    // On four legs the shares make a whole: 2 * 0.2 + 0.09 + 0.07 + 4 * (0.07 + 0.04) = 1. Change
    // one and the total mass changes with it.
    float share;
    float swing;
    float twist;
};

constexpr Build torso{0.2f, 25.0f, 15.0f};
constexpr Build neck{0.09f, 45.0f, 20.0f};
constexpr Build head{0.07f, 45.0f, 30.0f};
constexpr Build upperLimb{0.07f, 50.0f, 15.0f};
constexpr Build lowerLimb{0.04f, 40.0f, 10.0f};

} // namespace

// Rests on the order of LimbIndex: arms come before leftLeg, and odd indices are on the right. The
// members must stay declared with isArm and side first, since the later initialisers read them.
CreatureLimb::CreatureLimb(const Anatomy& anatomy, int index)
    : isArm(index < leftLeg), side(index % 2 ? 1 : -1), joints(isArm ? anatomy.arm : anatomy.leg),
      parent(isArm ? bone::chest : bone::pelvis), upper(bone::Sided(isArm ? "Arm" : "Thigh", side)),
      lower(bone::Sided(isArm ? "Forearm" : "Shin", side)), end(bone::Sided(isArm ? "Hand" : "Foot", side))
{
    for (Vec3* joint : {&joints.top, &joints.middle, &joints.end})
        joint->x *= float(side);
}

Skeleton MakeSkeleton(const Anatomy& anatomy)
{
    Skeleton skeleton;
    skeleton.Add(bone::pelvis, "", anatomy.pelvis);
    skeleton.Add(bone::chest, bone::pelvis, anatomy.chest);
    skeleton.Add(bone::neck, bone::chest, anatomy.neck, anatomy.neckAxes);
    skeleton.Add(bone::head, bone::neck, anatomy.head);
    for (int index = 0; index < limbCount; ++index) {
        const CreatureLimb limb(anatomy, index);
        skeleton.Add(limb.upper, limb.parent, limb.joints.top);
        skeleton.Add(limb.lower, limb.upper, limb.joints.middle);
        skeleton.Add(limb.end, limb.lower, limb.joints.end);
    }
    for (int side : {-1, 1}) {
        if (anatomy.ear)
            skeleton.Add(bone::Sided("Ear", side), bone::head, *anatomy.ear * Vec3(side, 1, 1));
        if (anatomy.wing)
            skeleton.Add(bone::Sided("Wing", side), bone::chest, *anatomy.wing * Vec3(side, 1, 1));
    }
    if (anatomy.tail)
        skeleton.Add(bone::tail, bone::pelvis, *anatomy.tail);
    if (anatomy.trunk)
        skeleton.Add(bone::trunk, bone::head, *anatomy.trunk);
    if (anatomy.jaw)
        skeleton.Add(bone::jaw, bone::head, *anatomy.jaw);
    return skeleton;
}

RagdollDescription MakeRagdoll(const Anatomy& anatomy)
{
    const Skeleton skeleton = MakeSkeleton(anatomy);
    RagdollDescription ragdoll;
    const auto add = [&](const std::string& name, const std::string& parent, const Vec3& to, float radius,
                         Build build) {
        const Skeleton::Bone& rest = skeleton[name];
        const Vec3 reach = Inverse(rest.rotation) * (to - rest.position);
        // The capsule's axis starts one radius inside each joint, so its round ends just touch
        // them. On a short bone 0.4 of the reach takes over, which keeps the two ends from
        // crossing.
        const Vec3 cap = ClampLength(reach * 0.4f, radius);
        const LimbShape shape =
            name == bone::head ? LimbShape::Sphere(reach, radius) : LimbShape::Capsule(cap, reach - cap, radius);
        ragdoll.limbs.push_back({name, parent, shape, anatomy.mass * build.share, build.swing, build.twist});
    };

    const Vec3 spine = anatomy.chest - anatomy.pelvis;
    // On four legs the chest's collider runs level to below or above the neck's root instead of
    // rising with the neck.
    const Vec3 breast = anatomy.isUpright ? anatomy.neck : Vec3(0.0f, anatomy.chest.y, anatomy.neck.z);
    add(bone::pelvis, "", anatomy.pelvis + spine * 0.5f, anatomy.bodyRadius, torso);
    add(bone::chest, bone::pelvis, breast, anatomy.bodyRadius, torso);
    if (!anatomy.isUpright)
        add(bone::neck, bone::chest, anatomy.head, anatomy.headRadius * 0.8f, neck);
    // An upright creature has no neck limb, so its head hangs straight from the chest.
    add(bone::head, anatomy.isUpright ? bone::chest : bone::neck, anatomy.face, anatomy.headRadius, head);

    // Thinner limbs would slip through the cracks between colliders.
    const float thinnest = anatomy.HipHeight() * 0.06f;
    for (int index = 0; index < limbCount; ++index) {
        const CreatureLimb limb(anatomy, index);
        const float radius = std::max(limb.joints.radius, thinnest);
        add(limb.upper, limb.parent, limb.joints.middle, radius * 1.3f, upperLimb);
        add(limb.lower, limb.upper, limb.joints.end, radius, lowerLimb);
    }
    return ragdoll;
}

} // namespace vorrel
