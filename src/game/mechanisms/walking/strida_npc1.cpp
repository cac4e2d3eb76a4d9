/*
 * Steers a walker by writing a heading and a direction into its `MoveControl3` about ten times a
 * second. A decision first renews the look point when due, then lets a near character overwrite
 * the goal, and last walks to the goal or, without one, picks the next action. The pauses run down
 * between decisions too.
 */
#include "game/mechanisms/walking/strida_npc1.h"

#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/mechanisms/walking/char_info.h"
#include "game/mechanisms/walking/move_control3.h"
#include "game/mechanisms/walking/mutil.h"
#include "game/mechanisms/walking/strida_stepper5.h"

namespace vorrel::strida {
namespace {

constexpr float decisionInterval = 0.1f;
constexpr float fleeFactor = 10; ///< The flight goal lies this many times the intruder's distance away.
constexpr float fleeScatter = 5; ///< Metres of randomness around the flight goal.
constexpr float strollRadius = 10;
constexpr float arrival = 1;

/// A uniform random point of the unit disc.
Vec2 InDisc()
{
    return Random().InsideUnitCircle();
}

} // namespace

void StridaNpc1::OnEnabled()
{
    UpdateFromEx::OnEnabled();
    if (!mc3)
        mc3 = Object().Get<MoveControl3>();
    ci = Object().Get<CharInfo>();
}

void StridaNpc1::UpdateMe()
{
    if (aimTarget)
        aimTarget->SetPosition(lookPos);
    if (!mc3 || !mc3->strida)
        return;
    MoveControl3& control = *mc3;
    const SceneObject& walker = control.strida->Object();
    const float dt = Time().Delta();
    thinkPause -= dt;
    idlePause -= dt;
    lookPause -= dt;
    if (thinkPause > 0)
        return;
    // Adding instead of assigning keeps the overshoot: -0.02 becomes 0.08, so the average rate
    // holds.
    thinkPause += decisionInterval;
    // Cleared on decision frames only; in between, the last direction stays in force.
    control.moveDir = {};

    if (lookPause < 0) {
        lookPause += 1 + 2 * Random().Value();
        const Vec2 c = InDisc();
        lookPos =
            walker.Position() + walker.Rotation() * Vec3(10, 0, 0) + Vec3(2 * c.x, 2 * Random().Value() - 1, 2 * c.y);
    }
    const Vec3 here = Object().Position();
    if (ci) {
        const CharInfo* other = ci->getClosestToMe([](const CharInfo&) { return true; });
        if (other && Distance(other->Object().Position(), here) < fleeDistance) {
            const Vec2 c = InDisc();
            // An intruder 3 m away sets the goal 30 m off on the far side, scattered by up to 5 m.
            // Each decision within range replaces the goal.
            placeToGo =
                here + (here - other->Object().Position()) * fleeFactor + Vec3(fleeScatter * c.x, 0, fleeScatter * c.y);
        }
    }
    if (placeToGo) {
        const Vec3 d = *placeToGo - control.strida->engine.imCenter;
        control.chassisRot = MUtil::qToAxesYX({0, 1, 0}, d);
        // Without the height, a goal above or below the walker still counts as reached. The length
        // is the remaining distance, not 1.
        control.moveDir = {d.x, 0, d.z};
        if (Length(control.moveDir) < arrival) {
            placeToGo.reset();
            control.moveDir = {};
        }
    } else if (idlePause <= 0) {
        chooseAction();
    }
}

void StridaNpc1::chooseAction()
{
    if (Random().Value() < 0.5f) {
        // Stands for 1 to 4 seconds; `placeToGo` stays empty, so the next choice waits for this
        // pause.
        idlePause = 1 + 3 * Random().Value();
        return;
    }
    const Vec2 c = InDisc();
    placeToGo = Object().Position() + Vec3(strollRadius * c.x, 0, strollRadius * c.y);
}

} // namespace vorrel::strida
