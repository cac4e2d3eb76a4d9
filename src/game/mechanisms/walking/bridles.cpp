/*
 * Steers another object from the place of its own. StridaBridle1 writes a target position and
 * rotation into a walker's stepper on each fixed update, while SphericBridle moves its guided
 * object directly, towards a height found by a sphere cast. Neither does anything while the object
 * it steers is unset.
 */
#include "game/mechanisms/walking/bridles.h"

#include "engine/physics/queries.h"
#include "engine/time/clock.h"
#include "game/mechanisms/walking/engine_editor_utils.h"
#include "game/mechanisms/walking/extension_methods.h"
#include "game/mechanisms/walking/strida_stepper5.h"

namespace vorrel::strida {
namespace {

/// The bridle's probe sees layer 8 alone.
constexpr LayerMask bridleGround{256u};
constexpr float probeLift = 10;
constexpr float probeLength = 100;

} // namespace

void StridaBridle1::FixedUpdateMe()
{
    if (!stridaStepper5)
        return;
    const Vec3 c = stridaStepper5->engine.imCenter;
    const Vec3 here = Object().Position();
    // The lead grows with the distance up to maxSpeed: with both settings at 1, a bridle 3 m away
    // gives a target 1 m from the walker's centre.
    const Vec3 lead = ExtensionMethods::limit((here - c) * distanceToSpeed, maxSpeed);
    stridaStepper5->targetPos = ExtensionMethods::withSetY(c + lead, here.y);
    if (dbgRotation)
        Object().SetRotation(Object().Rotation() * Yaw(1));
    stridaStepper5->targetRot = Object().Rotation();
    oldTransform = here;
    if (EngineEditorUtils::isShowing()) {
        // A small cross that faces the camera wherever it looks from.
        EngineEditorUtils::color = Color(1, 1, 0);
        for (const Vec3& arm : {axis::right, axis::up, axis::forward})
            EngineEditorUtils::line(here - arm * 0.3f, here + arm * 0.3f);
    }
}

void SphericBridle::OnStep()
{
    if (!guided)
        return;
    const Vec3 here = Object().Position();
    // The cast starts 10 above this object, so ground somewhat higher than the object can still be
    // found.
    const auto hit = physics::SphereCast({here + Vec3(0, probeLift, 0), axis::down}, radius, probeLength,
                                         {bridleGround, Triggers::Ignore});
    const Vec3 ground = hit ? hit->point : Vec3();
    // Ground below 0, or no hit, counts as height 0. With radius 0.5, ground at 2 gives 2.5 and
    // ground at -3 gives 0.5.
    const Vec3 goal(here.x, std::max(ground.y, 0.0f) + radius, here.z);
    guided->SetPosition(ExtensionMethods::mix(guided->Position(), goal, mixSpeed * Time().Delta()));
    if (EngineEditorUtils::isShowing()) {
        EngineEditorUtils::color = Color(0.7f, 0.5f, 0.5f);
        EngineEditorUtils::wireSphere(here, radius);
        EngineEditorUtils::wireSphere(guided->Position(), radius);
    }
}

} // namespace vorrel::strida
