/*
 * Turns a Stance into bone poses for a given Anatomy. For each sampled time the spine is posed
 * first, and then each limb is solved from the place where its parent bone has ended up. A foot
 * can stay on the ground while the body moves above it, or travel with the body, or anything
 * between.
 */
#include "content/creatures/rig/stance.h"

#include "kits/ik/two_bone.h"

namespace vorrel {
namespace {

/// A four-legged creature's shoulders and hips follow its feet by this share, which lengthens the stride.
constexpr float shoulderSlide = 0.18f;

/// How far, in hip heights, a limb's top gives way to a goal that is just out of reach.
constexpr float greatestGive = 0.08f;

void PoseSpine(Posture& posture, const Anatomy& anatomy, const Stance& stance)
{
    // A four-legged body tilts about the point midway between shoulders and hips, an upright one
    // about its pelvis.
    const Vec3 middle = anatomy.isUpright ? anatomy.pelvis : (anatomy.arm.top + anatomy.leg.top) * Vec3(0, 0.5f, 0.5f);
    const Quat tilt = Euler(stance.tilt);
    const Vec3 lever = anatomy.pelvis - middle;
    // Turning about the middle also moves the pelvis, by the turned lever less the lever. With
    // hips at (0.16, 0.52, -0.26), shoulders at (0.16, 0.52, 0.24) and the pelvis at (0, 0.62,
    // -0.25), the lever is (0, 0.1, -0.24).
    posture.Shift(bone::pelvis, stance.shift * anatomy.HipHeight() + tilt * lever - lever);
    posture.Turn(bone::pelvis, tilt);
    posture.Turn(bone::chest, Euler(stance.chest));
    posture.Turn(bone::neck, Euler(stance.neck));
    posture.Turn(bone::head, Euler(stance.head));
    posture.Turn(bone::tail, Euler(stance.tail));
    posture.Turn(bone::trunk, Euler(stance.trunk));
    for (int side : {-1, 1}) {
        const float back = stance.earsBack[side > 0];
        posture.Turn(bone::Sided("Ear", side), anatomy.isUpright ? Euler(-back, 0, 0) : Yaw(back * float(side)));
    }
}

// Finds where the tip should be, slides the limb's top towards it if need be, and solves the two
// bones between them. It reads the parent's pose from the posture, so the spine must be posed
// before.
void PoseLimb(Posture& posture, const Skeleton& skeleton, const Anatomy& anatomy, const CreatureLimb& limb,
              const LimbStance& stance)
{
    const auto& [top, middle, end, radius] = limb.joints;
    const bool hangs = anatomy.isUpright && limb.isArm;
    // Movements add up in Stance::Move, so the sum can pass 1.
    const float carried = hangs ? 1.0f : Clamp01(stance.carried);
    const int parent = skeleton.Find(limb.parent);
    const Quat bodyTurn = posture.TurnOf(parent);
    // Where a point of the resting model goes if it moves rigidly with the limb's parent.
    const auto withBody = [&](const Vec3& point) {
        return posture.PositionOf(parent) + bodyTurn * (point - skeleton[limb.parent].position);
    };

    const Vec3 offset = stance.offset * Vec3(limb.side, 1, 1) * (hangs ? Distance(top, end) : anatomy.HipHeight());
    const Vec3 goal = Lerp(end + offset, withBody(end + offset), carried);
    Vec3 root = withBody(top + Vec3(0, 0, anatomy.isUpright ? 0.0f : offset.z * shoulderSlide));
    // Negative while the goal is within reach, and then the clamp leaves the top alone. Beyond
    // reach the top gives way up to its limit, and an upright arm not at all.
    const float shortfall = Distance(root, goal) - Distance(top, middle) - Distance(middle, end);
    root += Normalized(goal - root) * std::clamp(shortfall, 0.0f, hangs ? 0.0f : greatestGive * anatomy.HipHeight());

    const Vec3 upper = bodyTurn * (middle - top);
    // The side on which the knee or elbow lies at rest. The limb must be slightly bent at rest, as
    // a straight one gives no direction.
    const Vec3 bend = Normalized(ProjectOnPlane(middle - top, Normalized(end - top)));
    const Quat swing = FromToRotation(bodyTurn * (end - top), goal - root);
    const LimbTurns turns =
        SolveTwoBones(root, root + upper, root + bodyTurn * (end - top), goal, swing * bodyTurn * bend);

    // Shifts are in the parent's frame, so the body's turn is taken out.
    posture.Shift(limb.upper, Inverse(bodyTurn) * (root - withBody(top)));
    posture.Aim(limb.upper, turns.upper * bodyTurn);
    posture.Aim(limb.lower, turns.lower * bodyTurn);
    // A planted foot keeps its resting angle, and a carried one follows the lower bone.
    posture.Aim(limb.end, Slerp({}, turns.lower * bodyTurn, carried) * Euler(stance.curl, 0, 0));
}

} // namespace

// Adds to what is there, so that several movements can be laid over one another.
void Stance::Move(int limb, const LimbStance& move, float amount)
{
    limbs[limb].offset += move.offset * amount;
    limbs[limb].curl += move.curl * amount;
    limbs[limb].carried += move.carried * amount;
}

void Stance::MoveArms(const LimbStance& move, float amount)
{
    Move(leftArm, move, amount);
    Move(rightArm, move, amount);
}

void Stance::MoveLegs(const LimbStance& move, float amount)
{
    Move(leftLeg, move, amount);
    Move(rightLeg, move, amount);
}

AnimationClip StanceClip(const Anatomy& anatomy, const ClipTiming& timing, const std::function<Stance(float)>& stanceAt)
{
    const Skeleton skeleton = MakeSkeleton(anatomy);
    return SampleClip(skeleton, timing, [&](Posture& posture, float time) {
        const Stance stance = stanceAt(time);
        PoseSpine(posture, anatomy, stance);
        for (int index = 0; index < limbCount; ++index)
            PoseLimb(posture, skeleton, anatomy, CreatureLimb(anatomy, index), stance.limbs[index]);
    });
}

} // namespace vorrel
