/*
 * Bends arms and legs so that hands meet a ledge and feet meet the wall, on top of the played
 * animation. It works in two halves: RunIK casts into the world and stores targets, and OnSolveIk
 * later moves the bones towards them, so the second may run several times on one set of targets. A
 * zero vector stands for a target that was not found. Hand weight and hip offset carry over
 * between passes and change by shares, which keeps the pose from jumping.
 */
#include "game/player/human/climb_ik.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/debug_lines.h"
#include "engine/time/clock.h"
#include "kits/ik/two_bone.h"

namespace vorrel::TalvexController::ClimbingSystem {
namespace {

// Tries run from 0 to 19, so the last one lies 0.38 m to the side.
constexpr int gripTries = 20;
constexpr float gripSlide = 0.02f; ///< Metres sideways per try.
// Each share is the part of the remaining gap closed at a time: with looseningShare a hand weight
// of 1 falls to 0.95, then 0.9025.
constexpr float slideShare = 0.2f;
constexpr float looseningShare = 0.05f;
constexpr float hipsShare = 0.25f;

/// Bends the limb so that its end meets `goal`, `weight` of the way from where the animation put it.
void Reach(ClimbIK::Limb& limb, const Vec3& goal, float weight)
{
    const Vec3 root = limb.upper.Get()->Position();
    const Vec3 middle = limb.lower.Get()->Position();
    const Vec3 end = limb.end.Get()->Position();
    // The part of the middle joint's offset that lies square to the line from root to end; it
    // keeps the elbow or knee bending to the side the animation chose.
    const Vec3 bend = Normalized(ProjectOnPlane(middle - root, Normalized(end - root)));
    const LimbTurns turns = SolveTwoBones(root, middle, end, Lerp(end, goal, weight), bend);
    limb.upper.Turn(turns.upper);
    // Turning the upper bone has already carried the lower one along, so that turn is taken out of
    // the lower bone's own.
    limb.lower.Turn(turns.lower * Inverse(turns.upper));
}

constexpr Color found = Color::Hex(0x33DD55);
constexpr Color missed = Color::Hex(0xEE3322);

bool IsWhole(const ClimbIK::Limb& limb)
{
    return limb.upper.Get() && limb.lower.Get() && limb.end.Get();
}

bool IsNone(const Vec3& target)
{
    return target == Vec3();
}

/// The turn of a hand on an edge: tipped with the wall's face about the body's right, and with the top's slope about
/// its forward axis. Each part comes from the one surface that can tip it.
Quat GripRotation(const Quat& body, const Vec3& forward, const Vec3& topNormal, const Vec3& wallNormal)
{
    // The result takes w and y from the wall's turn and x and z from the top's. Such a mix is not
    // of unit length, hence the normalizing.
    const Quat onTop = FromToRotation(forward, topNormal) * body;
    const Quat onWall = FromToRotation(axis::up, wallNormal) * body;
    return glm::normalize(Quat(onWall.w, onTop.x, onWall.y, onTop.z));
}

} // namespace

ClimbIK::Grip ClimbIK::HandGrip(std::size_t hand)
{
    // The Grip holds references to the fields of one side, so writing through it, even through a
    // const Grip, changes this component.
    if (hand == 0)
        return {LeftHandReference, lHandIKPos, lHandIKRot, lHandDelta};
    return {RightHandReference, rHandIKPos, rHandIKRot, rHandDelta};
}

void ClimbIK::FindGrip(Grip grip)
{
    const SceneObject& body = Object();
    const Vec3 forward = body.Forward();
    // A hand on the body's right slides left and the other slides right, so both search towards
    // the middle.
    const float side = body.InverseTransformPoint(grip.reference).x > 0.0f ? -1.0f : 1.0f;
    const QueryFilter filter{m_HandLayers, Triggers::Ignore};
    // Cleared first, so that a search in which every try fails reads as no grip; the rotation and
    // delta keep their last values.
    grip.position = Vec3();
    for (int i = 0; i < gripTries; ++i) {
        const Vec3 low =
            grip.reference + axis::down * (m_HandCapsuleHeight / 2.0f) + body.Right() * (side * gripSlide * float(i));
        const auto wall = physics::CapsuleCast(low, low + axis::up * m_HandCapsuleHeight, m_HandCapsuleRadius, forward,
                                               m_DistanceToCast, filter);
        ShowCast(low + axis::up * (m_HandCapsuleHeight / 2.0f), forward, m_DistanceToCast, wall.has_value());
        if (!wall)
            continue;
        // From above the face, a thin level capsule, centred on it and lying along the view, drops
        // onto the top. With a cast distance of 1 it starts 1 m above the wall hit and reaches 0.5
        // m below it.
        const Vec3 above = wall->point + axis::up * m_DistanceToCast - forward * (m_HandCapsuleHeight / 2.0f);
        const std::vector<RaycastHit> tops =
            physics::CapsuleCastAll(above, above + forward * m_HandCapsuleHeight, m_HandCapsuleRadius * 0.1f,
                                    axis::down, 1.5f * m_DistanceToCast, filter);
        // The top must belong to the collider whose face was hit, or a surface of some other
        // object in the way would pass for the edge.
        const auto top = std::ranges::find_if(
            tops, [&](const RaycastHit& hit) { return hit.collider.Get() == wall->collider.Get(); });
        if (top == tops.end())
            continue;
        const Vec3 held = wall->point - forward * m_HandHorOffset;
        grip.position = {held.x, top->point.y + m_HandVertOffset, held.z};
        grip.rotation = GripRotation(body.Rotation(), forward, top->normal, wall->normal);
        // Eased, so the hand does not hop when another try succeeds: found on try 5, the slide is
        // 0.1 m and a delta of 0 moves to 0.02.
        grip.delta = Lerp(grip.delta, gripSlide * float(i), slideShare);
        return;
    }
}

void ClimbIK::ShowCast(const Vec3& from, const Vec3& direction, float length, bool hit) const
{
    if (DebugCasts)
        World::Get<DebugLines>().Add(from, from + direction * length, hit ? found : missed);
}

Vec3 ClimbIK::FindFootHold(const Vec3& reference, float wallOffset) const
{
    // The view is flattened, so a tilted body still probes the wall level.
    const Vec3 ahead = Normalized(Horizontal(Object().Forward()));
    const auto hit = physics::SphereCast({reference, ahead}, 0.1f, m_DistanceToCast, {m_FeetLayers, Triggers::Include});
    ShowCast(reference, ahead, m_DistanceToCast, hit.has_value());
    return hit ? hit->point + hit->normal * wallOffset : Vec3();
}

void ClimbIK::RunIK(const HitRecord& topHit, LayerMask climbingMask)
{
    // The stamp dates the targets. Set at step 10, they serve through step 11; a pass that sees
    // step 12 uses them once more and then drops them.
    canRunIk = true;
    runStep = Time().StepCount();
    const SceneObject& body = Object();
    // Dropping the local depth starts each cast at the body's own plane, so a limb that the
    // animation has pushed into the wall does not start its probe inside it.
    const auto onBodyPlane = [&](Vec3 point) {
        Vec3 local = body.InverseTransformPoint(point);
        local.z = 0.0f;
        return body.TransformPoint(local);
    };
    m_HandLayers = climbingMask;
    for (std::size_t i = 0; i < hands.size() && i < 2; ++i) {
        const Grip grip = HandGrip(i);
        grip.position = Vec3();
        if (!IsWhole(hands[i]))
            continue;
        Vec3 reference = hands[i].end.Get()->Position();
        // At the edge's height the upright hand capsule reaches both above and below the edge.
        reference.y = topHit.point.y;
        grip.reference = onBodyPlane(reference);
        FindGrip(grip);
    }
    for (std::size_t i = 0; i < feet.size() && i < 2; ++i) {
        Vec3& reference = i == 0 ? LeftFootPosReference : RightFootPosReference;
        Vec3& hold = i == 0 ? lFootIKPos : rFootIKPos;
        hold = Vec3();
        if (!IsWhole(feet[i]))
            continue;
        reference = onBodyPlane(feet[i].end.Get()->Position());
        hold = FindFootHold(reference, i == 0 ? m_LeftFootWallOfsset : m_RightFootWallOfsset);
    }
}

void ClimbIK::PlaceHand(std::size_t hand)
{
    Limb& limb = hands[hand];
    const Grip grip = HandGrip(hand);
    const SceneObject& body = Object();
    SceneObject& end = *limb.end.Get();
    const Quat animated = end.Rotation();
    Vec3 goal = body.InverseTransformPoint(end.Position());
    goal.x += (hand == 0 ? 1.0f : -1.0f) * (m_HandCenterOffset + grip.delta);
    if (!IsNone(grip.position)) {
        const Vec3 target = body.InverseTransformPoint(grip.position);
        // Keeps the lift that the clip gives the hand, but never goes below the grip. With an
        // upright body, a hand at 1.6, a grip 1.4 above the feet and the default 1.5, the goal is
        // max(1.5, 1.4) = 1.5.
        goal.y = std::max(goal.y + grip.position.y - body.Position().y - m_HandDistanceFromFeet, target.y);
        // The hand stops at the wall's face. The inner max keeps the upper bound from falling
        // under 0, which std::clamp requires.
        goal.z = std::clamp(goal.z + bodyOffset, 0.0f, std::max(target.z + bodyOffset, 0.0f));
    }
    Reach(limb, body.TransformPoint(goal), handWeight);
    if (IsNone(grip.position))
        return;
    // The clip holds the palm as it lies on a level edge of an upright wall; the grip tips it from there.
    const Quat level = GripRotation(body.Rotation(), body.Forward(), axis::up, -body.Forward());
    const Quat turned = grip.rotation * Inverse(level) * animated;
    // Reach has turned the hand along with the arm, so its present rotation is undone here, while
    // the goal is built from the one read before.
    limb.end.Turn(Slerp(animated, turned, handWeight) * Inverse(end.Rotation()));
}

void ClimbIK::OnSolveIk()
{
    // Last pass's turns are taken back before any bone is read, so corrections do not pile up on
    // each other.
    for (std::vector<Limb>* limbs : {&hands, &feet}) {
        for (Limb& limb : *limbs) {
            if (IsWhole(limb)) {
                limb.upper.Undo();
                limb.lower.Undo();
                limb.end.Undo();
            }
        }
    }
    bodyOffset = Lerp(bodyOffset, onHang && m_RunBodyIK ? m_BodyAdjusmentOnHang : 0.0f, hipsShare);
    // The hips move before the limbs are solved, so that hands and feet are placed from the
    // shifted pose.
    if (m_RunBodyIK && hips && std::abs(bodyOffset) > 1e-3f) {
        m_BodyLocalPosition = {0.0f, hips->LocalPosition().y, bodyOffset};
        hips->SetLocalPosition(m_BodyLocalPosition);
    }
    if (!canRunIk) {
        handWeight = Lerp(handWeight, 0.0f, looseningShare);
        return;
    }
    if (m_RunHandIK) {
        handWeight = Lerp(handWeight, 1.0f, m_HandIKSmooth);
        for (std::size_t i = 0; i < hands.size() && i < 2; ++i) {
            if (IsWhole(hands[i]))
                PlaceHand(i);
        }
    }
    for (std::size_t i = 0; m_RunFootIK && !onHang && i < feet.size() && i < 2; ++i) {
        const Vec3& hold = i == 0 ? lFootIKPos : rFootIKPos;
        if (IsWhole(feet[i]) && !IsNone(hold)) {
            const SceneObject& body = Object();
            const Vec3 animated = body.InverseTransformPoint(feet[i].end.Get()->Position());
            const Vec3 target = body.InverseTransformPoint(hold);
            // The foot never passes its hold: with the hold 0.4 ahead, a foot animated at −0.1
            // goes to 0.3 and one at 0.1 stops at 0.4.
            Reach(feet[i], body.TransformPoint({animated.x, animated.y, std::min(target.z, animated.z + target.z)}),
                  1.0f);
        }
    }
    // Frames may outnumber physics steps: the targets hold until a step has gone by without the climb renewing them.
    if (Time().StepCount() > runStep + 1)
        canRunIk = false;
}

} // namespace vorrel::TalvexController::ClimbingSystem
