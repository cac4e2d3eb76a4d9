/*
 * Gives a spine of joints everything a swimming creature needs: bones, skin bindings, clips and a
 * ragdoll. A travelling wave gives each joint its place; the pelvis is shifted to it and the other
 * bones are only aimed along it. The clips differ just in the Stroke that they feed to Swim over
 * time. Joints are numbered from the head to the tail's tip, and the tip has no bone.
 */
#include "content/creatures/rig/swimmer.h"

#include "content/creatures/rig/enemy_animation.h"
#include "content/creatures/rig/envelope.h"
#include "content/creatures/rig/posture.h"

namespace vorrel {
namespace {

// The root of the bones: the chain runs forwards from here to the head and backwards down the
// tail.
constexpr int pelvisJoint = 3;

std::string BoneName(int joint)
{
    const std::array front{bone::head, bone::neck, bone::chest, bone::pelvis};
    // Joint 4 is the first behind the pelvis and becomes "Tail 1".
    return joint <= pelvisJoint ? front[joint] : bone::tail + " " + std::to_string(joint - pelvisJoint);
}

std::string ParentName(int joint)
{
    return joint == pelvisJoint ? "" : BoneName(joint < pelvisJoint ? joint + 1 : joint - 1);
}

/// The joints that have bones, parents first.
std::vector<int> BoneOrder(const Swimmer& fish)
{
    // With 7 joints the order is 3, 2, 1, 0, 4, 5; joint 6 is the tip.
    std::vector<int> order{3, 2, 1, 0};
    for (int joint = pelvisJoint + 1; joint + 1 < int(fish.spine.size()); ++joint)
        order.push_back(joint);
    return order;
}

/// The joint at the far end of a joint's bone. The head, which has none, counts as its own.
int FarJoint(int joint)
{
    return joint < pelvisJoint ? std::max(joint - 1, 0) : joint + 1;
}

// One moment of swimming. `phase` counts tail beats, and `effort` scales the swing, 1 being the
// full sway.
struct Stroke {
    float phase;
    float effort;
    float gape;  ///< Degrees.
    Vec3 shift;  ///< In the spine's heights.
    float pitch; ///< Degrees, nose down.
};

void Swim(Posture& posture, const Swimmer& fish, const Stroke& stroke)
{
    const auto pointAt = [&](int joint) {
        const float z = fish.spine[joint].z;
        // 0 at the head and 1 at the tail's tip. The swing grows from 0.15 to 1 along it, and the
        // phase falls behind, so the wave runs towards the tail.
        const float aft = InverseLerp(fish.spine.front().z, fish.spine.back().z, z);
        const float swing = fish.sway * stroke.effort * Lerp(0.15f, 1.0f, aft);
        const float phase = stroke.phase - aft * fish.waves;
        return Vec3(swing * Wave(phase), swing * fish.heave * Wave(phase, 1, 0.2f), z);
    };
    // The shift is an offset from rest, so the joint's z, which is a place and not an offset, is
    // left out.
    posture.Shift(bone::pelvis, stroke.shift * fish.height + pointAt(pelvisJoint) * Vec3(1, 1, 0));
    for (int joint : BoneOrder(fish)) {
        const int far = FarJoint(joint);
        // The lower number is nearer the nose, so tail bones face forwards just as the chest does,
        // though they reach backwards.
        const Vec3 ahead = pointAt(std::min(joint, far)) - pointAt(std::max(joint, far));
        posture.Aim(BoneName(joint), Euler(stroke.pitch, 0, 0) * LookRotation(ahead));
    }
    posture.Turn(bone::jaw, Euler(stroke.gape, 0, 0));
}

ControllerPtr SwimmerController(const Swimmer& fish)
{
    const Skeleton skeleton = fish.Bones();
    const auto clip = [&](const ClipTiming& timing, const std::function<Stroke(float)>& strokeAt) {
        return SampleClip(skeleton, timing, [&](Posture& posture, float t) { Swim(posture, fish, strokeAt(t)); });
    };
    // One tail beat per clip, so a shorter clip beats faster: 2.4 seconds standing, 0.8 at full
    // speed.
    const auto cruise = [&](float speed, float seconds, float effort) {
        return BlendTree::Child{speed, Share(clip({seconds, true}, [&](float t) {
                                    return Stroke{t, effort, 5.0f * Wave(t), axis::up * (0.04f * Wave(t)), 0.0f};
                                }))};
    };

    // Draws back with the jaw opening to 38 degrees, then lunges. The second term of the gape
    // takes over as the jaw snaps shut and presses it 12 degrees past rest.
    AnimationClip bite = clip({1.1f, true, 32}, [](float t) {
        const float coil = Pulse(t, 0.0f, 0.35f, 0.55f);
        const float lunge = Plateau(t, 0.35f, 0.55f, 0.62f, 1.0f);
        const float gape = 38.0f * Plateau(t, 0.05f, 0.35f, 0.5f, 0.58f) - 12.0f * Plateau(t, 0.5f, 0.58f, 0.75f, 1.0f);
        return Stroke{2.0f * t, 1.1f, gape, Vec3(0, 0.15f, -0.3f) * coil + Vec3(0, -0.1f, 0.8f) * lunge,
                      8.0f * lunge - 10.0f * coil};
    });
    AddStrike(bite, 0.42f, 0.7f, strike::head);
    const AnimationClip flinch = clip({0.45f}, [](float t) {
        const float jolt = Pulse(t, 0.0f, 0.25f, 1.0f);
        return Stroke{t, 0.7f + jolt, 25.0f * jolt, Vec3(0, 0.1f, -0.25f) * jolt, -12.0f * jolt};
    });
    return EnemyAnimation({.gaits = {cruise(0.0f, 2.4f, 0.6f), cruise(1.5f, 1.6f, 0.8f), cruise(6.0f, 0.8f, 1.0f)},
                           .attack = Share(std::move(bite)),
                           .hit = Share(flinch)});
}

// One limb for each spine bone, with equal shares that add up to the fish's mass; the jaw has
// none.
RagdollDescription SwimmerRagdoll(const Swimmer& fish)
{
    const std::vector<int> order = BoneOrder(fish);
    RagdollDescription ragdoll;
    for (int joint : order) {
        const auto [z, radius] = fish.spine[joint];
        const Vec3 reach = axis::forward * (fish.spine[FarJoint(joint)].z - z);
        // The head's bone has no length, so it gets a ball. A capsule's ends stop a quarter short
        // of either joint, which leaves room for its rounding.
        const LimbShape shape = joint == 0 ? LimbShape::Sphere(axis::forward * (radius / 2.0f), radius)
                                           : LimbShape::Capsule(reach * 0.25f, reach * 0.75f, radius);
        ragdoll.limbs.push_back({BoneName(joint), ParentName(joint), shape, fish.mass / float(order.size()), 25, 10});
    }
    return ragdoll;
}

} // namespace

Skeleton Swimmer::Bones() const
{
    Skeleton skeleton;
    for (int joint : BoneOrder(*this))
        skeleton.Add(BoneName(joint), ParentName(joint), {0.0f, height, spine[joint].z});
    // Comes last, as the head must be there to hang it from.
    skeleton.Add(bone::jaw, bone::head, skeleton[bone::head].position + jaw);
    return skeleton;
}

Binding Swimmer::BindingAt(const Sculptor& model, float z) const
{
    int joint = 0;
    // Expects z to fall from head to tail. The search stops early enough that the next joint still
    // has a bone: with 7 joints, at 4 and 5.
    while (joint + 3 < int(spine.size()) && z < spine[joint + 1].z)
        ++joint;
    // Between a head at z 1 and a neck at 0.6, a ring at 0.7 is 0.3 / 0.4 = 0.75 of the way to the
    // neck.
    return model.Between(BoneName(joint), BoneName(joint + 1), InverseLerp(spine[joint].z, spine[joint + 1].z, z));
}

void Swimmer::AddBody(Sculptor& model, std::vector<Ring> rings, const LoftOptions& options) const
{
    // The rings are this method's own copy. Any binding that they came with is replaced.
    for (Ring& ring : rings) {
        ring.centre.y += height;
        ring.binding = BindingAt(model, ring.centre.z);
    }
    model.Loft(rings, options);
}

CreatureBlueprint Swimmer::Blueprint(MeshPtr skin) const
{
    return {Bones(), std::move(skin), SwimmerController(*this), SwimmerRagdoll(*this)};
}

} // namespace vorrel
