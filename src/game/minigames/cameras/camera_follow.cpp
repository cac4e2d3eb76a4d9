/*
 * Trails a target over the ground at the offset measured on the first frame, leaving its own
 * height alone.
 */
#include "game/minigames/cameras/camera_follow.h"

#include "engine/time/clock.h"

#include <algorithm>

namespace vorrel {

namespace {

constexpr float catchUp = 20.0f; ///< Of the way, a second.

} // namespace

void CameraFollow::OnFirstFrame()
{
    if (!target)
        return;
    XOffset = Object().Position().x - target->Position().x;
    ZOffset = Object().Position().z - target->Position().z;
}

void CameraFollow::OnFrame()
{
    if (!target)
        return;
    const Vec3 here = Object().Position();
    const Vec3 wanted{target->Position().x + XOffset, here.y, target->Position().z + ZOffset};
    // At 60 frames a second each step covers a third of the gap; the clamp stops a frame longer
    // than 0.05 seconds from overshooting.
    Object().SetPosition(Lerp(here, wanted, std::clamp(Time().Delta() * catchUp, 0.0f, 1.0f)));
}

} // namespace vorrel
