/*
 * Eases a roll and a widening of the field of view toward values drawn from the velocity that
 * SpeedEffect measured. Outside the Ragdoll state that velocity counts as zero, so the roll eases
 * back to level instead of snapping.
 */
#include "game/player/camera/swing_lean.h"

#include "engine/time/clock.h"
#include "game/player/camera/speed_effect.h"
#include "game/player/vorrel_manager.h"
#include "kits/camera_rig/virtual_camera.h"

namespace vorrel {

void SwingLean::LateUpdateMe()
{
    const VorrelManager* player = VorrelManager::Instance();
    const bool swings = player && VorrelManager::StateEquals(VSTATE::Ragdoll) && player->SpeedEffectScript;
    const Vec3 velocity = swings ? player->SpeedEffectScript->DeerSpeed() : Vec3();
    // Banks the way the deer goes, as a bird does in a turn.
    const float across = Dot(velocity, Object().Parent()->Right());
    // With rollPerSpeed 2 and steepestRoll 15, 5 m/s to the right asks for -10 degrees and 10 m/s
    // for -15. The limit must not be negative, or the clamp's bounds would cross.
    const float wantedRoll = -std::clamp(across * tuning.rollPerSpeed, -tuning.steepestRoll, tuning.steepestRoll);
    const float wantedWidening =
        std::clamp((Length(velocity) - tuning.widenFrom) * tuning.widenPerSpeed, 0.0f, tuning.widest);
    const float part = Damping(tuning.easing, Time().Delta());
    roll = Lerp(roll, wantedRoll, part);
    widening = Lerp(widening, wantedWidening, part);
    Object().SetLocalRotation(Euler(0.0f, 0.0f, roll));
    view->extraFieldOfView = widening;
}

} // namespace vorrel
