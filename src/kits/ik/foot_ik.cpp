/*
 * For each leg, measures how far the ground under the foot is from the body's own floor, eases the
 * leg's lift towards that, and bends hip and knee to move the ankle by it. Last frame's turns come
 * off first, because both the ray and the bend read the joints as the clip poses them.
 */
#include "kits/ik/foot_ik.h"

#include "engine/physics/queries.h"
#include "engine/time/clock.h"
#include "kits/ik/two_bone.h"

namespace vorrel {
namespace {

constexpr float followRate = 25.0f;     ///< Per second.
constexpr float unnoticedLift = 0.003f; ///< Metres.

void Bend(FootIk::Leg& leg, const Vec3& move)
{
    const Vec3 hip = leg.upper.Get()->Position();
    const Vec3 knee = leg.lower.Get()->Position();
    const Vec3 ankle = leg.foot.Get()->Position();
    // How far the knee stands out from the line between hip and ankle, so that it goes on bending
    // the way the clip bends it.
    const Vec3 bend = ProjectOnPlane(knee - hip, Normalized(ankle - hip));
    const LimbTurns turns = SolveTwoBones(hip, knee, ankle, ankle + move, Normalized(bend));
    leg.upper.Turn(turns.upper);
    // The upper bone's turn has already carried the lower bone along, so it is divided out here.
    // The foot then sheds the lower bone's whole turn and keeps the clip's orientation.
    leg.lower.Turn(turns.lower * Inverse(turns.upper));
    leg.foot.Turn(Inverse(turns.lower));
}

} // namespace

void FootIk::OnSolveIk()
{
    if (!animator || !animator->IsActiveAndEnabled())
        return;
    for (Leg& leg : legs) {
        if (!leg.upper.Get() || !leg.lower.Get() || !leg.foot.Get())
            continue;
        for (AdjustedBone* bone : {&leg.upper, &leg.lower, &leg.foot})
            bone->Undo();
        leg.lift = Lerp(leg.lift, GroundHeight(leg.foot.Get()->Position()), Damping(followRate, Time().Delta()));
        if (std::abs(leg.lift) > unnoticedLift)
            Bend(leg, Object().Up() * leg.lift);
    }
}

float FootIk::GroundHeight(const Vec3& foot) const
{
    const Vec3 up = Object().Up();
    const Vec3 onFloor = Object().Position() + ProjectOnPlane(foot - Object().Position(), up);
    const auto hit = physics::Raycast({onFloor + up * reach, -up}, 2.0f * reach, {ground});
    // With a reach of 0.3, a hit after 0.2 m means ground 0.1 m above the floor, and one after
    // 0.45 m means 0.15 m below. A miss eases the foot back to the clip.
    return hit ? reach - hit->distance : 0.0f;
}

} // namespace vorrel
