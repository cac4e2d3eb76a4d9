/*
 * Eases a single turn, kept in the body's frame, towards the target or back to none, and spreads
 * it over the bones on top of their animation.
 */
#include "kits/ik/look_at_ik.h"

#include "engine/time/clock.h"

namespace vorrel {
namespace {

constexpr float unnoticedTurn = 0.2f; ///< Degrees.

} // namespace

void LookAtIk::OnSolveIk()
{
    for (AdjustedBone& bone : bones)
        bone.Undo();
    if (bones.empty() || !std::ranges::all_of(bones, &AdjustedBone::Get))
        return;

    const Quat wanted = active && target ? WantedTurn(bones.back().Get()->Position()) : Quat();
    turn = Slerp(turn, wanted, Damping(agility, Time().Delta()));
    if (Angle(turn, Quat()) < unnoticedTurn)
        return;

    const Quat facing = Object().Rotation();
    // Taken into the world's frame for Turn. Each bone carries those below it, so the shares add
    // up: 60 degrees over two bones is 30 each, and 60 at the last.
    const Quat share = facing * Slerp({}, turn, 1.0f / float(bones.size())) * Inverse(facing);
    for (AdjustedBone& bone : bones) {
        if (bone.Get()->IsWithin(Object())) // A head that has been thrown somewhere is left alone.
            bone.Turn(share);
    }
}

Quat LookAtIk::WantedTurn(const Vec3& eyes) const
{
    const Vec3 direction = Inverse(Object().Rotation()) * (target->Position() - eyes);
    // The limit comes before the weight: a target 120 degrees off, with a limit of 80 and a weight
    // of 0.5, gives 40.
    return Slerp({}, RotateTowards({}, LookRotation(direction), limit), weight);
}

} // namespace vorrel
