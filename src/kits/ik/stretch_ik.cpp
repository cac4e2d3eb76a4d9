/*
 * Gives both ends one rotation, taken from the target's position and not its rotation, and sets
 * the far end there.
 */
#include "kits/ik/stretch_ik.h"

namespace vorrel {

void StretchIk::OnPresent()
{
    if (!start || !end || !target)
        return;
    const Vec3 reach = Object().InverseTransformPoint(target->Position());
    const Quat aim = FromToRotation(restDirection, reach);
    start->SetLocalRotation(aim);
    end->SetLocalPose(reach, aim);
}

} // namespace vorrel
