/*
 * Walks from a direction and a heading held in fields, with no input or camera. Each step
 * refreshes the leg plane and body height, sets the motor's speed, moves the marker ahead along
 * the direction and passes its pose to the walker. A driver's changes to the fields take effect at
 * the next step.
 */
#include "game/mechanisms/walking/move_control3.h"

#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "game/mechanisms/walking/extension_methods.h"
#include "game/mechanisms/walking/mutil.h"
#include "game/mechanisms/walking/strida_stepper5.h"

namespace vorrel::strida {
namespace {

using EM = ExtensionMethods;

} // namespace

void MoveControl3::OnFirstFrame()
{
    findBodyAndFocus();
}

void MoveControl3::FixedUpdateMe()
{
    if (!IsActiveAndEnabled() || !bodyRigid || !strida)
        return;
    Stepper5& engine = strida->engine;
    calcUpByLegs();
    const int docked = plantedLegs(engine);
    const float targetHeight = bodyTargetHeight(engine, false);
    engine.horizontalMotor.maxSpeed = speed;
    runJumpClock(engine, Time().Delta());

    // The direction is normalized, so (3, 0, 0) walks no faster than (1, 0, 0); speed alone sets
    // the pace.
    const Vec3 offset = clampInBody(Normalized(moveDir) * (speed / engine.horizontalMotor.distanceToSpeed), speed);
    SceneObject& marker = Object();
    const Vec3 p = EM::withSetY(engine.imCenter + offset, targetHeight);
    const bool holds = quantCenter && docked > 0 && Length(moveDir) == 0 && Distance(p, marker.Position()) <= quantSize;
    if (!holds)
        marker.SetPosition(p);

    const Vec3 up{0, 1, 0};
    // The heading's own up axis is blended with that of the legs, so a tilt given by the driver
    // survives in part.
    const Quat wanted = inclineBodyToLegs ? MUtil::qToAxesYX(EM::mix(chassisRot * up, upByLegs, inclineBodyToLegsRatio),
                                                             chassisRot * Vec3(1, 0, 0))
                                          : chassisRot;
    writeTargets(wanted, docked > 0);
}

} // namespace vorrel::strida
