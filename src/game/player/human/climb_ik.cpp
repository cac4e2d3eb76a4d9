#include "game/player/human/climb_ik.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/time/clock.h"
#include "kits/ik/two_bone.h"

namespace vorrel::TalvexController::ClimbingSystem {
namespace {

constexpr int gripTries = 20;
constexpr float gripSlide = 0.02f; ///< Metres sideways per try.
constexpr float slideShare = 0.2f;
constexpr float looseningShare = 0.05f;
constexpr float hipsShare = 0.25f;

/// Bends the limb so that its end meets `goal`, `weight` of the way from where the animation put it.
void Reach(ClimbIK::Limb& limb, const Vec3& goal, float weight)
{
    const Vec3 root = limb.upper.Get()->Position();
    const Vec3 middle = limb.lower.Get()->Position();
    const Vec3 end = limb.end.Get()->Position();
    const Vec3 bend = Normalized(ProjectOnPlane(middle - root, Normalized(end - root)));
    const LimbTurns turns = SolveTwoBones(root, middle, end, Lerp(end, goal, weight), bend);
    limb.upper.Turn(turns.upper);
    limb.lower.Turn(turns.lower * Inverse(turns.upper));
}

bool IsWhole(const ClimbIK::Limb& limb)
{
    return limb.upper.Get() && limb.lower.Get() && limb.end.Get();
}

} // namespace

std::optional<Vec3> ClimbIK::FindGrip(std::size_t hand, const Vec3& reference, LayerMask layers)
{
    const SceneObject& body = Object();
    const Vec3 forward = body.Forward();
    const float side = body.InverseTransformPoint(reference).x > 0.0f ? -1.0f : 1.0f;
    const QueryFilter filter{layers, Triggers::Ignore};
    for (int i = 0; i < gripTries; ++i) {
        const Vec3 low = reference + axis::down * (m_HandCapsuleHeight / 2.0f) + body.Right() * (side * gripSlide * float(i));
        const auto wall = physics::CapsuleCast(low, low + axis::up * m_HandCapsuleHeight, m_HandCapsuleRadius, forward,
                                               m_DistanceToCast, filter);
        if (!wall)
            continue;
        const Vec3 above = wall->point + axis::up * m_DistanceToCast - forward * (m_HandCapsuleHeight / 2.0f);
        const auto top = physics::CapsuleCast(above, above + forward * m_HandCapsuleHeight, m_HandCapsuleRadius * 0.1f,
                                              axis::down, 1.5f * m_DistanceToCast, filter);
        if (!top || top->collider.Get() != wall->collider.Get())
            continue;
        handDelta[hand] = Lerp(handDelta[hand], gripSlide * float(i), slideShare);
        const Vec3 grip = wall->point - forward * m_HandHorOffset;
        return Vec3(grip.x, top->point.y + m_HandVertOffset, grip.z);
    }
    return std::nullopt;
}

std::optional<Vec3> ClimbIK::FindFootHold(const Vec3& reference, float wallOffset) const
{
    const Vec3 ahead = Normalized(Horizontal(Object().Forward()));
    const auto hit = physics::SphereCast({reference, ahead}, 0.1f, m_DistanceToCast, {m_FeetLayers, Triggers::Include});
    if (!hit)
        return std::nullopt;
    return hit->point + hit->normal * wallOffset;
}

void ClimbIK::RunIK(const Vec3& topPoint, LayerMask climbingMask)
{
    lastRunTime = Time().Now();
    const SceneObject& body = Object();
    const auto onBodyPlane = [&](Vec3 point) {
        Vec3 local = body.InverseTransformPoint(point);
        local.z = 0.0f;
        return body.TransformPoint(local);
    };
    handTargets.assign(hands.size(), std::nullopt);
    for (std::size_t i = 0; i < hands.size() && i < handDelta.size(); ++i) {
        if (!IsWhole(hands[i]))
            continue;
        Vec3 reference = hands[i].end.Get()->Position();
        reference.y = topPoint.y;
        handTargets[i] = FindGrip(i, onBodyPlane(reference), climbingMask);
    }
    footTargets.assign(feet.size(), std::nullopt);
    for (std::size_t i = 0; i < feet.size(); ++i) {
        if (IsWhole(feet[i]))
            footTargets[i] = FindFootHold(onBodyPlane(feet[i].end.Get()->Position()),
                                          i == 0 ? m_LeftFootWallOfsset : m_RightFootWallOfsset);
    }
}

void ClimbIK::OnSolveIk()
{
    for (std::vector<Limb>* limbs : {&hands, &feet}) {
        for (Limb& limb : *limbs) {
            if (IsWhole(limb)) {
                limb.upper.Undo();
                limb.lower.Undo();
            }
        }
    }
    bodyOffset = Lerp(bodyOffset, onHang && m_RunBodyIK ? m_BodyAdjusmentOnHang : 0.0f, hipsShare);
    if (m_RunBodyIK && hips && std::abs(bodyOffset) > 1e-3f)
        hips->SetLocalPosition({0.0f, hips->LocalPosition().y, bodyOffset});
    // The targets come from physics steps, which frames outnumber.
    if (Time().Now() - lastRunTime > 2.0f * Clock::stepLength) {
        handWeight = Lerp(handWeight, 0.0f, looseningShare);
        handTargets.clear();
        return;
    }
    if (m_RunHandIK) {
        handWeight = Lerp(handWeight, 1.0f, m_HandIKSmooth);
        const SceneObject& body = Object();
        for (std::size_t i = 0; i < hands.size() && i < handTargets.size(); ++i) {
            if (!handTargets[i] || !IsWhole(hands[i]))
                continue;
            // Drawn in towards the middle, and the more so the further the hand had to slide to find its grip.
            const float inwards = (i == 0 ? 1.0f : -1.0f) * (m_HandCenterOffset + handDelta[i]);
            Reach(hands[i], *handTargets[i] + body.Right() * inwards, handWeight);
        }
    }
    for (std::size_t i = 0; m_RunFootIK && !onHang && i < feet.size() && i < footTargets.size(); ++i) {
        if (footTargets[i] && IsWhole(feet[i]))
            Reach(feet[i], *footTargets[i], 1.0f);
    }
}

} // namespace vorrel::TalvexController::ClimbingSystem
